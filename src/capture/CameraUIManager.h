/// Takes one photo with the device's camera and hands it on upright.
#pragma once

#include "capture/AbstractCaptureManager.h"

namespace zepta {

struct CameraReport;

class CameraUIManager : public AbstractCaptureManager {
public:
    using AbstractCaptureManager::AbstractCaptureManager;

    /// Ends in ON_PHOTO_LOADED, ON_CAMERA_UI_CANCEL, ON_CAMERA_UI_ERROR or ADD_BITMAPDATA_UNSUPPORTED.
    void start();

private:
    void onCameraReport(const CameraReport& report);
    void onCameraUICanceled();
    void onCameraError();
    void onPhotoLoaded(const Photo& facts, const QByteArray& bytes, QImage picture) override;
    void ioError(const QString& /*description*/) override { onCameraError(); }

    Handle _camera;
};

} // namespace zepta
