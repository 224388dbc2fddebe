/// Leads a photo from the camera or the gallery to the result section, past the effect menu, and into its file.
#pragma once

#include "capture/CameraRollManager.h"
#include "capture/CameraUIManager.h"

namespace zepta {

class Component;
class FinalZEPTA;

class CaptureFlow {
public:
    explicit CaptureFlow(FinalZEPTA& app);

    void showEffectMenue();
    void hideEffectMenue();

    /// Only frees memory: the user's photo is never touched.
    void deleteOriginalFileFromDevice();

private:
    void wireManager(EventSource& manager);
    void wireCamera();
    void wireGallery();
    void wireResult();
    void wireEffectMenue();

    void onCameraMenueClick(const Component& button);
    /// Shows the error section when it has not.
    bool hasGalleryAccess();
    void onPhotoTaken(const Photo& photo);
    void onGalleryImageSelected(const Photo& photo);
    void onBrowseCanceled();

    void toggleEffectMenue();
    void onEffectMenueClosed();
    void onDiscardImage(bool redoEffect);

    void encodeImage();
    void onImageSaveToDeviceComplete(const CameraRollManagerVO& saved);
    void onImageSaveToDeviceError();
    void onSavingInfoDotClose();

    FinalZEPTA& _app;
    CameraUIManager _cuiManager;
    CameraRollManager _crManager;
    Handle _dotClosing;
};

} // namespace zepta
