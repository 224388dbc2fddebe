/// Leads a photo from the camera or the gallery to the result section, past the effect menu, and into its file.
#pragma once

#include "capture/CameraRollManager.h"
#include "capture/CameraUIManager.h"

namespace zepta {

class Component;
class FinalZEPTA;
struct MemoryVO;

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
    void launchCameraUI();
    void browseGallery();
    void importGalleryImage();
    /// Shows the error section when it has not.
    bool hasGalleryAccess();

    void storeCurrentMemoryOfDevice(const MemoryVO& snapshot);
    void swapCameraText();
    void swapCameraRollText();
    void storeImageByteArray(const QByteArray& bytes);
    void keepPhoto(const Photo& photo);
    void onPhotoTaken(const Photo& photo);
    void onGalleryImageSelected(const Photo& photo);
    void onCameraError();
    void onBrowseError();
    void addBitmapDataUnsupported();
    void onBrowseCanceled();

    void toggleEffectMenue();
    void onEffectMenueClose();
    void onEffectMenueClosed();
    void onDiscardImage(bool redoEffect);

    void generateFinalImage();
    void onImageGenerated();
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
