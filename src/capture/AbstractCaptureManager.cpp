/*
 * Takes a delivered item to the subclass in stages. A picture without a file is first written to a
 * private copy, so both kinds of item go through `registerPhoto`, which reads the bytes, sends
 * them off and decodes them after a short delay. The EXIF facts, the bytes and the pixels then
 * reach `onPhotoLoaded`. Failures of reading, writing or decoding go to `ioError`, so the subclass
 * decides which event they become. The waits and the fetch are held in handles of this object.
 */
#include "capture/AbstractCaptureManager.h"

#include "capture/UprightTurn.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/CameraRoll.h"
#include "platform/device/Device.h"
#include "platform/device/FileSystem.h"
#include "platform/media/Exif.h"
#include "platform/media/ImageCodec.h"
#include "vo/MemoryVO.h"

namespace zepta {
namespace {

constexpr Seconds MEMORY_SNAPSHOT_DELAY = 100ms;
/// Decoding holds up the screen, so the waiting section first gets time to show that it is importing.
constexpr Seconds DECODE_DELAY = 2 * Scheduler::framePeriod;
/// The copy is compressed a second time when the creation is saved, so it should lose little.
constexpr int PRIVATE_COPY_QUALITY = 95;

std::vector<double> numbersOf(const std::optional<Exif::Angle>& angle)
{
    // The parentheses matter: with braces the vector would hold the two iterators instead of the
    // numbers between them.
    return angle ? std::vector(angle->begin(), angle->end()) : std::vector<double>();
}

QString getOrientation(const std::optional<Exif>& exif)
{
    return exif ? OrientationCode::ofExifValue(exif->orientation) : OrientationCode::UNKNOWN;
}

Location getLocation(const std::optional<Exif>& exif)
{
    // A location without GPS data has two empty lists. With GPS data, one list can still be empty
    // if only that angle is missing.
    if (!exif || !exif->gps)
        return {};
    return {.latitude = numbersOf(exif->gps->latitude), .longitude = numbersOf(exif->gps->longitude)};
}

} // namespace

void AbstractCaptureManager::snapshotMemory(std::function<void()> next)
{
    // The `next` of a call that comes during the wait is dropped, not queued.
    if (_memoryTimer)
        return;
    _memoryTimer = _scheduler.after(MEMORY_SNAPSHOT_DELAY, [this, next = std::move(next)] {
        // The handle is emptied before `next` runs; while it is set, another snapshot would be
        // refused.
        _memoryTimer.cancel();
        dispatch(ApplicationEvent::STORE_GALLERY_BROWSE_MEMORY, MemoryVO::of(device.system.memory()));
        if (next)
            next();
    });
}

void AbstractCaptureManager::onPhotoSelected(const MediaItem& item)
{
    dispatch(ApplicationEvent::ON_CAMERA_UI_COMPLETE);
    // A file wins over fetching. An item that has neither goes on with an empty path, and the read
    // decides the outcome.
    if (item.file.isEmpty() && item.fetchContent)
        _fetching = item.fetchContent(std::bind_front(&AbstractCaptureManager::importContent, this));
    else
        registerPhoto(item.file);
}

void AbstractCaptureManager::importContent(const QImage& picture, const QString& error)
{
    if (picture.isNull())
        return ioError(error);
    if (!device.cameraRoll.supportsAddBitmapData())
        return dispatch(CameraUIManagerEvent::ADD_BITMAPDATA_UNSUPPORTED);

    // The milliseconds in the name keep copies made at different moments apart.
    const QString copy = device.files.inStorage(QString("image%1.jpg").arg(_scheduler.dateTime().toMSecsSinceEpoch()));
    if (!device.files.write(copy, encodeJpeg(picture, PRIVATE_COPY_QUALITY)))
        return ioError(READ_FAILED);
    registerPhoto(copy);
    // The copy can go at once, because `registerPhoto` has read it by now and the delayed decoding
    // works on the bytes in memory.
    device.files.remove(copy);
}

void AbstractCaptureManager::registerPhoto(const QString& path)
{
    if (const std::optional<QByteArray> bytes = readAndStore(path)) {
        // The callback keeps its own bytes, since the EXIF data is read from them only after the
        // pixels have been decoded.
        decode(*bytes, [this, bytes = *bytes](QImage picture) {
            const std::optional<Exif> exif = readExif(bytes);
            onPhotoLoaded({.orientation = getOrientation(exif), .location = getLocation(exif)}, bytes,
                          std::move(picture));
        });
    }
}

std::optional<QByteArray> AbstractCaptureManager::readAndStore(const QString& path)
{
    std::optional<QByteArray> bytes = device.files.read(path);
    if (bytes)
        dispatch(CameraUIManagerEvent::STORE_IMAGE_BYTEARRAY, *bytes);
    else
        ioError(READ_FAILED);
    return bytes;
}

void AbstractCaptureManager::decode(const QByteArray& bytes, OnDecoded onDecoded)
{
    _decoding = _scheduler.after(DECODE_DELAY, [this, bytes, onDecoded = std::move(onDecoded)] {
        if (DecodedImage decoded = decodeImage(bytes))
            onDecoded(std::move(decoded.image));
        else
            ioError(decoded.error);
    });
}

void AbstractCaptureManager::trackException(const QString& message)
{
    // This only sends a tracking event; callers still have to report the outcome themselves.
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forException(message));
}

} // namespace zepta
