/// Wraps libjpeg-turbo, keeping its long jumps away from the rest of the program. Used by ImageCodec alone.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace zepta::libjpeg {

class Reader {
public:
    /// `file` must outlive the reader. A strict reader refuses a picture that it cannot decode whole, rather than
    /// marking it as damaged.
    Reader(const QByteArray& file, bool strict);
    ~Reader();

    std::optional<QSize> readHeader();

    /// What readPixels(atLeast) takes at most, in bytes: its pixels, and libjpeg's own memory. Needs the header. 0 when
    /// the file is refused on what precedes its pixels, which readPixels() then tells.
    qint64 memoryFor(QSize atLeast);

    /// RGB32 pixels tagged with the file's colour profile, as small as the codec can make them while still covering
    /// `atLeast`. Null on failure, also when libjpeg would need more than `maxMemory` bytes beside the pixels (0 for
    /// no limit).
    QImage readPixels(QSize atLeast, qint64 maxMemory = 0);

    /// Whether readPixels() refused the picture for its `maxMemory`.
    bool neededTooMuchMemory() const;
    bool sawDamage() const;
    QString error() const;

private:
    struct State;
    /// Sets the form of the pixels to deliver.
    void chooseOutput(QSize atLeast);

    const QByteArray& _file;
    bool _strict;
    std::unique_ptr<State> _state;
};

/// Compresses an RGB32 picture; empty on failure.
QByteArray write(const QImage& image, int quality);

} // namespace zepta::libjpeg
