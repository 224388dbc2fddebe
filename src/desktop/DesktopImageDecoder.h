/// Decodes pictures on threads of its own, as many at once as fit the memory that it may take for them.
#pragma once

#include "platform/device/ImageDecoder.h"

#include <QObject>
#include <QThreadPool>

#include <deque>
#include <memory>

namespace zepta {

/// Pictures take their turns in the order asked for: the first waits until the memory that it needs is free, and those
/// behind it wait for it.
class DesktopImageDecoder : public ImageDecoder {
public:
    /// Beside what the app holds anyway, this leaves room for the largest progressive JPEG of a phone, whose decode
    /// keeps every coefficient: one of 120 megapixels, sampled as cameras do, takes 356 MB.
    static constexpr qint64 DEFAULT_MEMORY = qint64{384} << 20;

    explicit DesktopImageDecoder(qint64 memory = DEFAULT_MEMORY, int threads = 4);
    ~DesktopImageDecoder() override;
    DesktopImageDecoder(const DesktopImageDecoder&) = delete;
    DesktopImageDecoder& operator=(const DesktopImageDecoder&) = delete;

    Handle decode(QByteArray file, DecodeOptions options, OnDecoded onDecoded) override;

    /// What the decodes under way may take now, in bytes.
    qint64 memoryInUse() const { return _inUse; }

private:
    struct Job;

    void startWhatFits();
    /// On the app's thread.
    void finish(const std::shared_ptr<Job>& job, DecodedImage decoded);

    qint64 _memory;
    qint64 _inUse = 0;
    std::deque<std::shared_ptr<Job>> _waiting;
    /// Results reach the app's thread through the queue of this object, and none once it is gone.
    QObject _context;
    QThreadPool _threads;
};

} // namespace zepta
