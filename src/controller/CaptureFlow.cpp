#include "controller/CaptureFlow.h"

#include "capture/BasicErrorDialog.h"
#include "capture/FileSaveToDeviceManager.h"
#include "controller/FinalZEPTA.h"
#include "display/MainMenue.h"
#include "display/ToolTip.h"
#include "effects/EffectMenue.h"
#include "effects/ResultContent.h"
#include "effects/TessorImage.h"
#include "events/ApplicationEvent.h"
#include "platform/device/CameraRoll.h"
#include "platform/device/Device.h"
#include "platform/media/ImageCodec.h"
#include "services/RateBox.h"
#include "shell/CameraContent.h"
#include "shell/CameraMenue.h"
#include "shell/CameraRemixContent.h"
#include "shell/CameraRollContent.h"
#include "vo/ApplicationVO.h"

namespace zepta {
namespace {

/// The position of "effect" in the result section's bar.
constexpr int EFFECT_BUTTON = 1;

} // namespace

CaptureFlow::CaptureFlow(FinalZEPTA& app)
    : _app(app), _cuiManager(app.appVO(), app.device(), app.scheduler()),
      _crManager(app.appVO(), app.device(), app.scheduler())
{
    app.cameraMenue().on(ApplicationEvent::ON_MENUE_BUTTON_CLICK,
                         [this](const Component& button) { onCameraMenueClick(button); });
    wireCamera();
    wireGallery();
    wireResult();
    wireEffectMenue();
}

void CaptureFlow::wireManager(EventSource& manager)
{
    const auto storeCurrentMemoryOfDevice = [this](const MemoryVO& snapshot) { _app.appVO().memoryVO = snapshot; };
    const auto storeImageByteArray = [this](const QByteArray& bytes) { _app.appVO().currentImageByteArray = bytes; };
    const auto addBitmapDataUnsupported = [this] { _app.showError(ErrorCode::add_bitmapdata_unsupported); };
    _app.trackGoogleAnalytics(manager);
    manager.on(ApplicationEvent::STORE_GALLERY_BROWSE_MEMORY, storeCurrentMemoryOfDevice);
    manager.on(CameraUIManagerEvent::STORE_IMAGE_BYTEARRAY, storeImageByteArray);
    manager.on(CameraUIManagerEvent::ADD_BITMAPDATA_UNSUPPORTED, addBitmapDataUnsupported);
}

void CaptureFlow::wireCamera()
{
    const auto onCameraError = [this] { _app.changeSection(Section::home); };
    wireManager(_cuiManager);
    _cuiManager.on(ApplicationEvent::ON_CAMERA_UI_COMPLETE, [this] { _app.controller().hideCameraInfoText(); });
    _cuiManager.on(CameraUIManagerEvent::ON_PHOTO_LOADED, [this](const Photo& photo) { onPhotoTaken(photo); });
    _cuiManager.on(CameraUIManagerEvent::ON_CAMERA_UI_ERROR, onCameraError);
    _cuiManager.on(CameraUIManagerEvent::ON_CAMERA_UI_CANCEL, onCameraError);
    _app.controller().cameraContent->on(ApplicationEvent::LAUNCH_CAMERA_UI, [this] { _cuiManager.start(); });
}

void CaptureFlow::wireGallery()
{
    const auto onBrowseError = [this] { _app.showError(ErrorCode::error_cameraroll_file); };
    wireManager(_crManager);
    _crManager.on(ApplicationEvent::ON_CAMERA_UI_COMPLETE, [this] { _app.controller().hideCameraRollInfoText(); });
    _crManager.on(CameraRollManagerEvent::ON_GALLERY_IMAGE_SELECTED,
                  [this](const Photo& photo) { onGalleryImageSelected(photo); });
    _crManager.on(CameraRollManagerEvent::ON_BROWSE_CANCELED, [this] { onBrowseCanceled(); });
    _crManager.on(CameraRollManagerEvent::ON_IO_ERROR, onBrowseError);
    _crManager.on(CameraRollManagerEvent::ON_MEDIA_ERROR, onBrowseError);

    _app.controller().cameraRollContent->on(ApplicationEvent::BROWSE_GALLERY, [this] {
        if (hasGalleryAccess())
            _crManager.initBrowse();
    });
    _app.controller().cameraRemixContent->on(ApplicationEvent::IMPORT_GALLERY_IMAGE, [this] {
        if (hasGalleryAccess())
            _crManager.loadImage(_app.appVO().currentFileURLDevice);
    });
}

void CaptureFlow::wireResult()
{
    ResultContent& result = *_app.controller().resultContent;
    result.on(ApplicationEvent::OPEN_EFFECTMENU, [this] { toggleEffectMenue(); });
    result.on(ApplicationEvent::GENERATE_FINAL_IMAGE, [this] { _app.mainMenue().disable(); });
    result.on(ApplicationEvent::EFFECTS_APPLIED, [this] { encodeImage(); });
    result.on(ApplicationEvent::ON_SAVING_INFO_DOT_CLOSE, [this] { onSavingInfoDotClose(); });
    _app.controller().on(ApplicationEvent::ON_DISCARD_IMAGE, [this](bool redoEffect) { onDiscardImage(redoEffect); });
}

void CaptureFlow::wireEffectMenue()
{
    EffectMenue& menue = _app.effectMenue();
    menue.on(ApplicationEvent::ON_EFFECTMENUE_CLOSE, [this] { _app.controller().resultContent->resetImage(); });
    menue.on(ApplicationEvent::ON_EFFECTMENUE_CLOSED, [this] { onEffectMenueClosed(); });
    _app.toolTip().on(ApplicationEvent::ON_TOOLTIP_CLICK, [this] { showEffectMenue(); });
}

// Getting a photo

void CaptureFlow::onCameraMenueClick(const Component& button)
{
    _app.deleteCurrentFileUrl();
    if (button.id == "camera")
        _app.changeSection(Section::camera);
    else if (button.id == "gallery")
        _app.changeSection(Section::cameraRoll);
}

bool CaptureFlow::hasGalleryAccess()
{
    const bool access = _app.device().cameraRoll.supportsBrowseForImage();
    if (!access)
        _app.showError(ErrorCode::error_cameraroll);
    return access;
}

void CaptureFlow::onPhotoTaken(const Photo& photo)
{
    _app.appVO().currentImage = photo.imageContainer;
    _app.appVO().currentImageLocation = photo.location;
    _app.changeSection(Section::result);
}

void CaptureFlow::onGalleryImageSelected(const Photo& photo)
{
    onPhotoTaken(photo);
    deleteOriginalFileFromDevice();
}

void CaptureFlow::onBrowseCanceled()
{
    _app.changeSection(Section::home);
    _app.forceGarbageCollection();
}

void CaptureFlow::deleteOriginalFileFromDevice()
{
    _app.forceGarbageCollection();
}

// Choosing a shape

void CaptureFlow::toggleEffectMenue()
{
    if (_app.effectMenue().isOpen()) {
        hideEffectMenue();
        _app.mainMenue().deselectByIndex({EFFECT_BUTTON});
    } else {
        showEffectMenue();
        _app.mainMenue().selectByIndex({EFFECT_BUTTON});
    }
}

void CaptureFlow::showEffectMenue()
{
    _app.appVO().setTooltipSeen("true");
    if (_app.toolTip().isOpen()) {
        _app.toolTip().close();
        _app.mainMenue().selectByIndex({EFFECT_BUTTON});
    }
    EffectMenue& menue = _app.effectMenue();
    _app.controller().resultContent->shrinkImage(menue.getCurrentHeight());
    _app.raiseMenue(menue);
    menue.open();
}

void CaptureFlow::hideEffectMenue()
{
    _app.effectMenue().close();
}

void CaptureFlow::onEffectMenueClosed()
{
    _app.mainMenue().deselectByIndex({EFFECT_BUTTON});
    _app.unlock();
}

void CaptureFlow::onDiscardImage(bool redoEffect)
{
    _app.forceGarbageCollection();
    if (redoEffect)
        _app.controller().changeEffect(true);
    else
        _app.unlock();
}

// Saving

void CaptureFlow::encodeImage()
{
    const ApplicationVO& appVO = _app.appVO();
    FileSaveToDeviceManager writer(_app.device(), _app.scheduler());
    writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_COMPLETE,
              [this](const CameraRollManagerVO& saved) { onImageSaveToDeviceComplete(saved); });
    writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_ERROR, [this] { onImageSaveToDeviceError(); });
    writer.save(encodeJpeg(appVO.tessorImage->imageBitmapData(), Config::JPG_ENCODER_QUALITY),
                appVO.currentEffectName.toLower(), appVO.currentImageLocation);
}

void CaptureFlow::onImageSaveToDeviceComplete(const CameraRollManagerVO& saved)
{
    _app.appVO().currentGalleryIndex = 0;
    setCurrentFile(_app.appVO(), saved);
    ResultContent& result = *_app.controller().resultContent;
    result.onImageSaved();
    _dotClosing = _app.scheduler().after(Config::SHARE_MENUE_TWEEN_DURATION, [&result] { result.closeSavedInfoDot(); });
}

void CaptureFlow::onImageSaveToDeviceError()
{
    _app.controller().resultContent->onImageSaveFailed();
    showBasicError(_app.device().dialogs);
}

void CaptureFlow::onSavingInfoDotClose()
{
    _app.showShareMenue();
    _app.mainMenue().create(BarType::share);
    _app.mainMenue().enable();
    _app.rateBox().incrementEventCount();
    _app.unlock();
}

} // namespace zepta
