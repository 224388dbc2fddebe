/// The camera of a desktop: a viewfinder on the default video input, or a file that stands in for it.
#pragma once

#include "platform/device/Camera.h"

class QCameraDevice;
class QWidget;

namespace zepta {

class Dialogs;

class DesktopCamera : public Camera {
public:
    /// With a `cameraFile`, every launch delivers that file at once.
    DesktopCamera(QWidget& window, Dialogs& dialogs, QString cameraFile);

    Handle launch(OnReport onReport) override;

private:
    Handle deliverFile(OnReport onReport) const;
    Handle openViewfinder(const QCameraDevice& device, const OnReport& onReport);
    Handle reportError(const QString& message, OnReport onReport);

    QWidget& _window;
    Dialogs& _dialogs;
    QString _cameraFile;
};

} // namespace zepta
