#include "desktop/DesktopCamera.h"

#include "desktop/Viewfinder.h"
#include "platform/device/Dialogs.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace zepta {
namespace {

/// Below this many frames a second a viewfinder stutters.
constexpr float FLUID_FRAME_RATE = 15;

/// The photo is a frame of the viewfinder, so the sharpest format that still runs fluidly is the best.
QCameraFormat bestFormat(const QCameraDevice& device)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto merit = [](const QCameraFormat& format) {
        return std::pair(format.maxFrameRate() >= FLUID_FRAME_RATE, format.resolution().height());
    };
    return formats.isEmpty() ? QCameraFormat() : std::ranges::max(formats, {}, merit);
}

CameraReport reportOf(const QImage& photo)
{
    if (photo.isNull())
        return {CameraReport::Status::cancelled};
    const auto fetchContent = [photo](const MediaItem::OnContent& onContent) {
        onContent(photo, {});
        return Handle();
    };
    return {CameraReport::Status::complete, {.fetchContent = fetchContent}};
}

QCamera& feed(Viewfinder& viewfinder, const QCameraDevice& device)
{
    auto* session = new QMediaCaptureSession(&viewfinder);
    auto* camera = new QCamera(device, &viewfinder);
    auto* sink = new QVideoSink(&viewfinder);
    camera->setCameraFormat(bestFormat(device));
    session->setCamera(camera);
    session->setVideoSink(sink);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &viewfinder,
                     [&viewfinder](const QVideoFrame& frame) { viewfinder.showFrame(frame.toImage()); });
    return *camera;
}

/// One use of the camera, from the viewfinder to the report.
struct Shot {
    ~Shot() { close(); }

    void close()
    {
        if (!viewfinder)
            return;
        viewfinder->parentWidget()->setFocus();
        viewfinder->hide();
        viewfinder->deleteLater();
        viewfinder.clear();
    }

    QPointer<Viewfinder> viewfinder;
    Handle message;
};

} // namespace

DesktopCamera::DesktopCamera(QWidget& window, Dialogs& dialogs, QString cameraFile)
    : _window(window), _dialogs(dialogs), _cameraFile(std::move(cameraFile))
{
}

Handle DesktopCamera::launch(OnReport onReport)
{
    if (!_cameraFile.isEmpty())
        return deliverFile(std::move(onReport));
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return reportError("No camera was found on this computer. You can import a photo instead.",
                           std::move(onReport));
    return openViewfinder(device, onReport);
}

Handle DesktopCamera::deliverFile(OnReport onReport) const
{
    auto context = std::make_shared<QObject>();
    QTimer::singleShot(0, context.get(), [onReport = std::move(onReport), file = _cameraFile] {
        onReport({CameraReport::Status::complete, {.file = file}});
    });
    return Handle(context);
}

Handle DesktopCamera::openViewfinder(const QCameraDevice& device, const OnReport& onReport)
{
    const auto shot = std::make_shared<Shot>();
    // Only the first of shutter, cancel and error finds the viewfinder open.
    const auto close = [weak = std::weak_ptr(shot)] {
        const std::shared_ptr<Shot> open = weak.lock();
        if (!open || !open->viewfinder)
            return std::shared_ptr<Shot>();
        open->close();
        return std::shared_ptr(open);
    };
    shot->viewfinder = new Viewfinder(_window, [close, onReport](const QImage& photo) {
        if (close())
            onReport(reportOf(photo));
    });

    QCamera& camera = feed(*shot->viewfinder, device);
    const auto onError = [this, close, onReport](QCamera::Error, const QString& text) {
        if (const std::shared_ptr<Shot> failed = close())
            failed->message = reportError("The camera could not be used: " + text, onReport);
    };
    QObject::connect(&camera, &QCamera::errorOccurred, shot->viewfinder, onError, Qt::QueuedConnection);
    camera.start();
    return Handle(shot);
}

Handle DesktopCamera::reportError(const QString& message, OnReport onReport)
{
    return _dialogs.show({"Camera", message, {"OK"}},
                         [onReport = std::move(onReport)](const QString&) { onReport({CameraReport::Status::error}); });
}

} // namespace zepta
