/*
 * Launches the camera and maps its report to an event. A finished photo goes through the base
 * class and returns in `onPhotoLoaded`, where it is stood upright and sent.
 */
#include "capture/CameraUIManager.h"

#include "capture/UprightTurn.h"
#include "platform/device/Camera.h"
#include "platform/device/Device.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void CameraUIManager::start()
{
    // No `next` is passed, so the camera opens without waiting for the snapshot.
    snapshotMemory();
    appVO.imageModus = ImageModus::camera;
    _camera = device.camera.launch(std::bind_front(&CameraUIManager::onCameraReport, this));
}

void CameraUIManager::onCameraReport(const CameraReport& report)
{
    switch (report.status) {
    case CameraReport::Status::complete:
        return onPhotoSelected(report.photo);
    case CameraReport::Status::cancelled:
        return onCameraUICanceled();
    case CameraReport::Status::error:
        return onCameraError();
    }
}

void CameraUIManager::onCameraUICanceled()
{
    // Only the cancellation is tracked; an error is just dispatched.
    trackException("no photo taken");
    dispatch(CameraUIManagerEvent::ON_CAMERA_UI_CANCEL, ErrorCode::no_photo_taken);
}

void CameraUIManager::onCameraError()
{
    dispatch(CameraUIManagerEvent::ON_CAMERA_UI_ERROR, ErrorCode::camera_error);
}

void CameraUIManager::onPhotoLoaded(const Photo& facts, const QByteArray& /*bytes*/, QImage picture)
{
    // Works on a copy, since `facts` is const. The bytes are ignored, so the orientation comes
    // from EXIF alone, unlike in the gallery manager.
    CameraUIManagerVO camVO = facts;
    standUpright(camVO, std::move(picture), PhotoSource::camera);
    dispatch(CameraUIManagerEvent::ON_PHOTO_LOADED, camVO);
}

} // namespace zepta
