/// The photo gallery of a desktop: its file dialog, which starts in Pictures and then where the last photo was.
#pragma once

#include "platform/device/CameraRoll.h"

class QWidget;

namespace zepta {

class DesktopCameraRoll : public CameraRoll {
public:
    explicit DesktopCameraRoll(QWidget& window) : _window(window) {}

    bool supportsBrowseForImage() const override { return true; }
    bool supportsAddBitmapData() const override { return true; }
    Handle browseForImage(OnReport onReport) override;
    /// File managers and photo viewers watch their folders themselves.
    void refresh(const QString& /*path*/) override {}

private:
    QWidget& _window;
    QString _lastFolder;
};

} // namespace zepta
