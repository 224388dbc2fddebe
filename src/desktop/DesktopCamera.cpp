/*
 * Answers a launch in one of three ways: with a preset file, with an error dialog when there is no
 * video input, or with a viewfinder fed by the default camera. The use of the viewfinder lives in
 * a Shot that the returned handle holds. Shutter, cancel and camera errors compete to close that
 * Shot, and the first one makes the report.
 */
#include "desktop/DesktopCamera.h"

#include "desktop/CameraFeed.h"
#include "desktop/Viewfinder.h"
#include "platform/device/Dialogs.h"

#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

namespace zepta {
namespace {

CameraReport reportOf(const QImage& photo)
{
    // A null image is how a cancelled viewfinder arrives here.
    if (photo.isNull())
        return {CameraReport::Status::cancelled};
    const auto fetchContent = [photo](const MediaItem::OnContent& onContent) {
        onContent(photo, {});
        return Handle();
    };
    return {CameraReport::Status::complete, {.fetchContent = fetchContent}};
}

/// One use of the camera, from the viewfinder to the report.
struct Shot {
    ~Shot() { close(); }

    // Runs inside callbacks of the viewfinder or of its feed, so the widget is hidden now and
    // deleted later. Clearing the pointer makes a second call do nothing.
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

DesktopCamera::DesktopCamera(QWidget& window, Dialogs& dialogs, QString cameraFile, std::chrono::milliseconds patience)
    : _window(window), _dialogs(dialogs), _cameraFile(std::move(cameraFile)), _patience(patience)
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
    // The zero timer reports from the event loop, after launch has returned. It is tied to the
    // context, so it does not fire once the handle has let that go.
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
        // The weak pointer keeps these callbacks from holding the Shot open after its handle is
        // gone. The shared one returned keeps it alive while the caller reports.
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

    Viewfinder& viewfinder = *shot->viewfinder;
    const auto onError = [this, close, onReport](const QString& reason) {
        // The dialog's handle is kept in the Shot, so the launch handle covers the error message
        // as well.
        if (const std::shared_ptr<Shot> failed = close())
            failed->message = reportError("The camera could not be used. " + reason, onReport);
    };
    // The viewfinder is the feed's parent and deletes it, which is why nothing else stores the
    // pointer.
    new CameraFeed(device, _patience, std::bind_front(&Viewfinder::showFrame, &viewfinder), onError, viewfinder);
    return Handle(shot);
}

Handle DesktopCamera::reportError(const QString& message, OnReport onReport)
{
    return _dialogs.show({"Camera", message, {"OK"}},
                         [onReport = std::move(onReport)](const QString&) { onReport({CameraReport::Status::error}); });
}

} // namespace zepta
