#pragma once

#include "platform/scene/Bitmap.h"
#include "platform/scene/Container.h"

namespace zepta {

/// Shows a JPEG with glitches: it zeroes some bytes of the scan data and lets the decoder make of them what it will.
///
/// Every setter starts a new decode once there is a source, so set the source last.
class Glitchmap : public Container {
public:
    /// After each decode, followed by `ApplicationEvent::EFFECTS_APPLIED`.
    static constexpr EventType<> CHANGE{"change"};
    /// Of `loadImage`: the number of bytes read and then the end, or else the reason for a failure.
    static constexpr EventType<qsizetype> PROGRESS{"progress"};
    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr EventType<QString> IO_ERROR{"ioError"};

    explicit Glitchmap(Scheduler& scheduler, const QString& path = {});

    /// Reads the source from a file. Throws `std::invalid_argument` unless the name is a JPEG's or `ignoreType` is set.
    void loadImage(const QString& path, bool ignoreType = false);
    void setSource(QByteArray jpeg);
    /// The share, from 0 to 1, of `maxIterations` bytes that is damaged.
    void setGlitchiness(double glitchiness);
    void setMaxIterations(int maxIterations);
    void setSeed(double seed);

    const QByteArray& bytesSource() const { return _bytesSource; }
    const QByteArray& bytesGlitch() const { return _bytesGlitch; }
    double glitchiness() const { return _glitchiness; }
    int maxIterations() const { return _maxIterations; }
    double seed() const { return _seed; }
    /// Null until the first decode.
    QImage bitmapData() const { return _output ? _output->image() : QImage(); }

private:
    void read(const QString& path);
    void redraw();
    void damage();
    void decode();

    Scheduler& _scheduler;
    QByteArray _bytesSource;
    QByteArray _bytesGlitch;
    Ref<Bitmap> _output;
    double _seed = 1;
    qsizetype _headerSize = 0;
    int _maxIterations = 512;
    double _glitchiness = 0;
    Handle _loading;
    Handle _decoding;
};

} // namespace zepta
