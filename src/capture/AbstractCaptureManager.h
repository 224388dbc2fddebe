/// The road that the camera and the gallery share: from a delivered item to its bytes, its EXIF data and its pixels.
#pragma once

#include "capture/CameraUIManagerEvent.h"
#include "platform/time/Scheduler.h"

class QImage;

namespace zepta {

class ApplicationVO;
struct Device;
struct MediaItem;

class AbstractCaptureManager : public EventSource {
public:
    AbstractCaptureManager(ApplicationVO& pAppVO, Device& pDevice, Scheduler& scheduler)
        : appVO(pAppVO), device(pDevice), _scheduler(scheduler)
    {
    }

protected:
    using OnDecoded = std::function<void(QImage picture)>;

    /// Sends a memory snapshot after a short wait and then runs `next`. Does nothing while that wait is running.
    void snapshotMemory(std::function<void()> next = {});

    /// Ends in `onPhotoLoaded`, in `ioError` or in ADD_BITMAPDATA_UNSUPPORTED.
    void onPhotoSelected(const MediaItem& item);

    /// Reads a file and hands its bytes to the main class. This step and the next report their own failures.
    std::optional<QByteArray> readAndStore(const QString& path);
    void decode(const QByteArray& bytes, OnDecoded onDecoded);

    void trackException(const QString& message);

    /// `facts` holds the orientation and the location of the file's EXIF data.
    virtual void onPhotoLoaded(const Photo& facts, const QByteArray& bytes, QImage picture) = 0;
    virtual void ioError(const QString& description) = 0;

    static inline const QString READ_FAILED = "remote image loading failed";

    ApplicationVO& appVO;
    Device& device;

private:
    void importContent(const QImage& picture, const QString& error);
    void registerPhoto(const QString& path);

    Scheduler& _scheduler;
    Handle _memoryTimer;
    Handle _fetching;
    Handle _decoding;
};

} // namespace zepta
