/*
 * Takes a photo from the camera or the gallery, through the choice of a shape, to a saved file.
 * Both managers deliver a Photo, which is kept in the shared ApplicationVO before the result
 * section opens. The effect menu opens and closes through one pair of methods, and its closing
 * events restore the picture and the bar. A save runs as a chain of events: the bar is disabled,
 * the result section reports its effects applied, the picture is encoded and written, and when the
 * info dot closes the share menu appears.
 */
#include "controller/CaptureFlow.h"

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
#include "shell/BasicErrorDialog.h"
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

// Both managers send these events, including those declared in CameraUIManagerEvent, so the common
// listeners are registered in one place.
void CaptureFlow::wireManager(EventSource& manager)
{
    _app.trackGoogleAnalytics(manager);
    manager.on(ApplicationEvent::STORE_GALLERY_BROWSE_MEMORY,
               [this](const MemoryVO& snapshot) { storeCurrentMemoryOfDevice(snapshot); });
    manager.on(CameraUIManagerEvent::STORE_IMAGE_BYTEARRAY,
               [this](const QByteArray& bytes) { storeImageByteArray(bytes); });
    manager.on(CameraUIManagerEvent::ADD_BITMAPDATA_UNSUPPORTED, [this] { addBitmapDataUnsupported(); });
}

void CaptureFlow::wireCamera()
{
    wireManager(_cuiManager);
    _cuiManager.on(ApplicationEvent::ON_CAMERA_UI_COMPLETE, [this] { swapCameraText(); });
    _cuiManager.on(CameraUIManagerEvent::ON_PHOTO_LOADED, [this](const Photo& photo) { onPhotoTaken(photo); });
    _cuiManager.on(CameraUIManagerEvent::ON_CAMERA_UI_ERROR, [this] { onCameraError(); });
    // A cancelled camera ends like a failed one, back at home.
    _cuiManager.on(CameraUIManagerEvent::ON_CAMERA_UI_CANCEL, [this] { onCameraError(); });
    _app.controller().cameraContent->on(ApplicationEvent::LAUNCH_CAMERA_UI, [this] { launchCameraUI(); });
}

void CaptureFlow::wireGallery()
{
    wireManager(_crManager);
    _crManager.on(ApplicationEvent::ON_CAMERA_UI_COMPLETE, [this] { swapCameraRollText(); });
    _crManager.on(CameraRollManagerEvent::ON_GALLERY_IMAGE_SELECTED,
                  [this](const Photo& photo) { onGalleryImageSelected(photo); });
    _crManager.on(CameraRollManagerEvent::ON_BROWSE_CANCELED, [this] { onBrowseCanceled(); });
    // Unlike a cancelled browse, which leads home, both errors only show a message and leave the
    // section unchanged.
    _crManager.on(CameraRollManagerEvent::ON_IO_ERROR, [this] { onBrowseError(); });
    _crManager.on(CameraRollManagerEvent::ON_MEDIA_ERROR, [this] { onBrowseError(); });

    _app.controller().cameraRollContent->on(ApplicationEvent::BROWSE_GALLERY, [this] { browseGallery(); });
    _app.controller().cameraRemixContent->on(ApplicationEvent::IMPORT_GALLERY_IMAGE, [this] { importGalleryImage(); });
}

void CaptureFlow::wireResult()
{
    ResultContent& result = *_app.controller().resultContent;
    result.on(ApplicationEvent::OPEN_EFFECTMENU, [this] { toggleEffectMenue(); });
    result.on(ApplicationEvent::GENERATE_FINAL_IMAGE, [this] { generateFinalImage(); });
    result.on(ApplicationEvent::EFFECTS_APPLIED, [this] { onImageGenerated(); });
    result.on(ApplicationEvent::ON_SAVING_INFO_DOT_CLOSE, [this] { onSavingInfoDotClose(); });
    _app.controller().on(ApplicationEvent::ON_DISCARD_IMAGE, [this](bool redoEffect) { onDiscardImage(redoEffect); });
}

void CaptureFlow::wireEffectMenue()
{
    EffectMenue& menue = _app.effectMenue();
    menue.on(ApplicationEvent::ON_EFFECTMENUE_CLOSE, [this] { onEffectMenueClose(); });
    menue.on(ApplicationEvent::ON_EFFECTMENUE_CLOSED, [this] { onEffectMenueClosed(); });
    _app.toolTip().on(ApplicationEvent::ON_TOOLTIP_CLICK, [this] { showEffectMenue(); });
}

// Getting a photo

void CaptureFlow::onCameraMenueClick(const Component& button)
{
    // Runs before the section changes, so the way to a new photo starts without the former file's
    // URL.
    _app.deleteCurrentFileUrl();
    if (button.id == "camera")
        _app.changeSection(Section::camera);
    else if (button.id == "gallery")
        _app.changeSection(Section::cameraRoll);
}

void CaptureFlow::launchCameraUI()
{
    _cuiManager.start();
}

void CaptureFlow::browseGallery()
{
    if (hasGalleryAccess())
        _crManager.initBrowse();
}

void CaptureFlow::importGalleryImage()
{
    // No browsing takes place here: the file to load is the one in currentFileURLDevice, which
    // must have been set before the event is sent.
    if (hasGalleryAccess())
        _crManager.loadImage(_app.appVO().currentFileURLDevice);
}

// Reports the missing access itself, so callers simply stop when it returns false.
bool CaptureFlow::hasGalleryAccess()
{
    const bool access = _app.device().cameraRoll.supportsBrowseForImage();
    if (!access)
        _app.showError(ErrorCode::error_cameraroll);
    return access;
}

void CaptureFlow::storeCurrentMemoryOfDevice(const MemoryVO& snapshot)
{
    _app.appVO().memoryVO = snapshot;
}

void CaptureFlow::swapCameraText()
{
    _app.controller().hideCameraInfoText();
}

void CaptureFlow::swapCameraRollText()
{
    _app.controller().hideCameraRollInfoText();
}

void CaptureFlow::storeImageByteArray(const QByteArray& bytes)
{
    _app.appVO().currentImageByteArray = bytes;
}

// A photo without a location overwrites the former location too. Otherwise encodeImage would write
// the place of an earlier photo into the new file.
void CaptureFlow::keepPhoto(const Photo& photo)
{
    _app.appVO().currentImage = photo.imageContainer;
    _app.appVO().currentImageLocation = photo.location;
}

void CaptureFlow::onPhotoTaken(const Photo& photo)
{
    // The photo must be in place before the result section opens.
    keepPhoto(photo);
    _app.changeSection(Section::result);
}

void CaptureFlow::onGalleryImageSelected(const Photo& photo)
{
    keepPhoto(photo);
    // Before the result section starts on its preview.
    deleteOriginalFileFromDevice();
    _app.changeSection(Section::result);
}

void CaptureFlow::onCameraError()
{
    _app.changeSection(Section::home);
}

void CaptureFlow::onBrowseError()
{
    _app.showError(ErrorCode::error_cameraroll_file);
}

void CaptureFlow::addBitmapDataUnsupported()
{
    _app.showError(ErrorCode::add_bitmapdata_unsupported);
}

void CaptureFlow::onBrowseCanceled()
{
    _app.changeSection(Section::home);
    _app.forceGarbageCollection();
}

// The body only asks for a garbage collection; it deletes no file.
void CaptureFlow::deleteOriginalFileFromDevice()
{
    _app.forceGarbageCollection();
}

// Choosing a shape

void CaptureFlow::toggleEffectMenue()
{
    if (_app.effectMenue().isOpen()) {
        hideEffectMenue();
        // This releases the button at once; onEffectMenueClosed does it again when the menu has
        // closed.
        _app.mainMenue().deselectByIndex({EFFECT_BUTTON});
    } else {
        showEffectMenue();
    }
}

void CaptureFlow::showEffectMenue()
{
    // Opening the menu by any route counts as having seen the tool tip, not just a click on the
    // tip.
    _app.appVO().setTooltipSeen("true");
    _app.toolTip().close();
    // Also after a press on the button itself, which releases it if the tool tip had shown it pressed.
    _app.mainMenue().selectByIndex({EFFECT_BUTTON});
    EffectMenue& menue = _app.effectMenue();
    // Makes room for the menu before it opens; onEffectMenueClose undoes this with resetImage.
    _app.controller().resultContent->shrinkImage(menue.getCurrentHeight());
    _app.raiseMenue(menue);
    menue.open();
}

void CaptureFlow::hideEffectMenue()
{
    // The rest follows from the menu's two events: the first resets the picture, the second
    // releases the button and unlocks the app.
    _app.effectMenue().close();
}

void CaptureFlow::onEffectMenueClose()
{
    _app.controller().resultContent->resetImage();
}

void CaptureFlow::onEffectMenueClosed()
{
    _app.mainMenue().deselectByIndex({EFFECT_BUTTON});
    _app.unlock();
}

void CaptureFlow::onDiscardImage(bool redoEffect)
{
    _app.forceGarbageCollection();
    // A redo goes straight on to the new shape, so the lock is not released here; a plain discard
    // has nothing left to wait for.
    if (redoEffect)
        _app.controller().changeEffect(true);
    else
        _app.unlock();
}

// Saving

void CaptureFlow::generateFinalImage()
{
    // After a successful save the bar is enabled again in onSavingInfoDotClose.
    _app.mainMenue().disable();
}

void CaptureFlow::onImageGenerated()
{
    encodeImage();
}

void CaptureFlow::encodeImage()
{
    const ApplicationVO& appVO = _app.appVO();
    // A local writer is enough, because it sends its event before save returns. Both listeners
    // must therefore be registered before that call.
    FileSaveToDeviceManager writer(_app.device(), _app.scheduler());
    writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_COMPLETE,
              [this](const CameraRollManagerVO& saved) { onImageSaveToDeviceComplete(saved); });
    writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_ERROR, [this] { onImageSaveToDeviceError(); });
    // The lower-cased effect name serves twice in save: as the effect_id property and as an
    // argument for the file name. The tessorImage must exist by now, since its bitmap is what gets
    // encoded.
    writer.save(encodeJpeg(appVO.tessorImage->imageBitmapData(), Config::JPG_ENCODER_QUALITY),
                appVO.currentEffectName.toLower(), appVO.currentImageLocation);
}

void CaptureFlow::onImageSaveToDeviceComplete(const CameraRollManagerVO& saved)
{
    // The gallery lists the newest creation first, so the file just written is at index 0.
    _app.appVO().currentGalleryIndex = 0;
    setCurrentFile(_app.appVO(), saved);
    ResultContent& result = *_app.controller().resultContent;
    result.onImageSaved();
    // The delay leaves the saved message on screen for a moment. Closing the dot leads to
    // onSavingInfoDotClose, which completes the save, and the handle is kept in a member because
    // the wait outlasts this method.
    _dotClosing = _app.scheduler().after(Config::SHARE_MENUE_TWEEN_DURATION, [&result] { result.closeSavedInfoDot(); });
}

// No closing of the dot is scheduled on this path, so a failed save does not lead on to the share
// menu from here.
void CaptureFlow::onImageSaveToDeviceError()
{
    _app.controller().resultContent->onImageSaveFailed();
    showBasicError(_app.device().dialogs);
}

void CaptureFlow::onSavingInfoDotClose()
{
    // The share menu and its bar are put in place first, and the app is unlocked last, when the
    // user can act on them.
    _app.showShareMenue();
    _app.mainMenue().create(BarType::share);
    _app.mainMenue().enable();
    _app.rateBox().incrementEventCount();
    _app.unlock();
}

} // namespace zepta
