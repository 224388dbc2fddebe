/*
 * Decodes pictures on a thread pool while the memory set aside for them stays within a budget.
 * decode() estimates the need and queues a job, startWhatFits() sets its memory aside and gives it
 * to a thread, and finish(), back on the thread of _context, returns the memory, calls back and
 * starts the next. Only that thread may call decode(), as the queue and _inUse have no lock.
 */
#include "desktop/DesktopImageDecoder.h"

#include <QMetaObject>

#include <algorithm>

namespace zepta {

struct DesktopImageDecoder::Job {
    QByteArray file;
    DecodeOptions options;
    qint64 memory = 0;
    /// Owned by the caller's handle.
    std::weak_ptr<OnDecoded> onDecoded;
};

DesktopImageDecoder::DesktopImageDecoder(qint64 memory, int threads) : _memory(memory)
{
    _threads.setMaxThreadCount(threads);
}

DesktopImageDecoder::~DesktopImageDecoder()
{
    _waiting.clear();
    // Running decodes still use this object and post to _context, so both have to outlive them.
    _threads.waitForDone();
}

Handle DesktopImageDecoder::decode(QByteArray file, DecodeOptions options, OnDecoded onDecoded)
{
    auto callback = std::make_shared<OnDecoded>(std::move(onDecoded));
    const qint64 memory = decodingMemory(file, options);
    if (memory > _memory) {
        // Such a job would never fit and would block those behind it for ever. Its memory stays 0,
        // so finish() gives back nothing that was not taken.
        auto job = std::make_shared<Job>(Job{.onDecoded = callback});
        QMetaObject::invokeMethod(
            &_context,
            [this, job] {
                finish(job, {.error = "The picture needs more memory than the app has for pictures", .tooLarge = true});
            },
            Qt::QueuedConnection);
        return Handle(callback);
    }
    // The decode holds itself to what it was given.
    if (memory > 0)
        options.maxMemory = options.maxMemory > 0 ? std::min(options.maxMemory, memory) : memory;
    _waiting.push_back(std::make_shared<Job>(
        Job{.file = std::move(file), .options = options, .memory = memory, .onDecoded = callback}));
    startWhatFits();
    return Handle(callback);
}

void DesktopImageDecoder::startWhatFits()
{
    // One given up leaves its place, and its file, at once.
    std::erase_if(_waiting, [](const auto& job) { return job->onDecoded.expired(); });
    // Only the front is looked at: with 300 of 384 MB in use, a picture of 100 waits, and so does
    // one of 50 behind it.
    while (!_waiting.empty() && _inUse + _waiting.front()->memory <= _memory) {
        std::shared_ptr<Job> job = std::move(_waiting.front());
        _waiting.pop_front();
        _inUse += job->memory;
        _threads.start([this, job] {
            DecodedImage decoded = job->onDecoded.expired() ? DecodedImage{} : decodeImage(job->file, job->options);
            job->file = {};
            QMetaObject::invokeMethod(
                &_context, [this, job, decoded = std::move(decoded)]() mutable { finish(job, std::move(decoded)); },
                Qt::QueuedConnection);
        });
    }
}

void DesktopImageDecoder::finish(const std::shared_ptr<Job>& job, DecodedImage decoded)
{
    // Given back before the callback, so that a decode asked for there can already use it.
    _inUse -= job->memory;
    // The callback may drop its handle, or ask for another decode, while it runs.
    if (const std::shared_ptr<OnDecoded> onDecoded = job->onDecoded.lock())
        (*onDecoded)(std::move(decoded));
    startWhatFits();
}

} // namespace zepta
