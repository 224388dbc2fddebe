/// The camera of a desktop: a viewfinder on the default video input, or a file that stands in for it.
#pragma once

#include "platform/device/Camera.h"

#include <chrono>

class QCameraDevice;
class QWidget;

namespace zepta {

class Dialogs;

class DesktopCamera : public Camera {
public:
    /// With a `cameraFile`, every launch delivers that file at once. A camera that sends no picture for the length of
    /// `patience` has failed.
    DesktopCamera(QWidget& window, Dialogs& dialogs, QString cameraFile,
                  std::chrono::milliseconds patience = std::chrono::seconds(8));

    Handle launch(OnReport onReport) override;

private:
    Handle deliverFile(OnReport onReport) const;
    Handle openViewfinder(const QCameraDevice& device, const OnReport& onReport);
    Handle reportError(const QString& message, OnReport onReport);

    QWidget& _window;
    Dialogs& _dialogs;
    QString _cameraFile;
    std::chrono::milliseconds _patience;
};

} // namespace zepta
