/*
 * Shows the saved creations one at a time and lets the user flip through them or delete one.
 * `layout` reads the file list, and `loadFile` then decodes the file at `_index` in a later
 * scheduler step and passes it to `onImageLoaded`. A new picture waits in `_parts.incoming` until
 * the flip ends and `showIncoming` makes it `_shown`. Input is shut off from the start of a load
 * until the new picture has settled. The index, the current file and the shown picture are
 * mirrored in `appVO` for other sections.
 */
#include "capture/DeviceGalleryContent.h"

#include "capture/CameraRollManagerVO.h"
#include "capture/CreationList.h"
#include "capture/DeviceGalleryBitmap.h"
#include "display/Artwork.h"
#include "display/Box.h"
#include "display/CaptionedArtwork.h"
#include "display/GalleryFlip.h"
#include "display/MainMenue.h"
#include "display/Paging.h"
#include "display/QZTextMultiline.h"
#include "display/ShadowedText.h"
#include "events/ApplicationEvent.h"
#include "platform/device/CameraRoll.h"
#include "platform/device/Device.h"
#include "platform/device/FileSystem.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Compositor.h"
#include "shell/BasicErrorDialog.h"
#include "vo/ApplicationVO.h"

namespace zepta {
namespace {

constexpr Seconds PAUSE_AFTER_FLIP = 0.2s;

/// The error artwork in the middle of a clear picture.
QImage placeholder(QSize size, const ApplicationVO& appVO)
{
    Container page;
    const Ref<Clip> artwork = densityArtwork("errorAsset", appVO);
    artwork->setPosition(half(size.width() - artwork->width()), half(size.height() - artwork->height()));
    page.addChild(artwork);
    return rasterize(page, size);
}

} // namespace

// The visit

void DeviceGalleryContent::layout()
{
    // With no shown picture, the first one to load appears at once instead of being flipped in.
    _shown.reset();
    maskAboveBar();
    commander.deleteCurrentFileUrl();
    _index = appVO.currentGalleryIndex;
    readFiles();
    _filesArray.isEmpty() ? layOutEmptyState() : layOutGallery();
    controller.onSectionLayout();
}

void DeviceGalleryContent::readFiles()
{
    _filesArray = listCreations(commander.device().files);
    // Keeps the index inside the list: with 5 files an index of 7 becomes 4. An empty list gives
    // -1 and then 0, so the list has to be checked before the index is used.
    _index = std::max(0, std::min(_index, static_cast<int>(_filesArray.size()) - 1));
}

void DeviceGalleryContent::layOutGallery()
{
    addBackground();
    _parts.holder = add<Component>();

    _parts.counter = add<ShadowedText>(appVO.fontSizeMiddle, appVO.stageWidth);
    _parts.counter->setY(appVO.stageWidth / 8);
    setCounter();

    // One box over the whole stage takes both swipes and taps, so hiding it shuts off both.
    _parts.hitArea = add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, appVO.stageHeight, 0);
    _parts.hitArea->on(TouchEvent::SWIPE, [this](const TouchEvent& touch) { autoSwipe(touch.direction); });
    _parts.hitArea->on(TouchEvent::TAP, [this] {
        // Without this check the share menu could open on the error artwork.
        if (hasPicture())
            dispatch(ApplicationEvent::OPEN_SHAREMENU);
    });
    loadFile(0);
}

void DeviceGalleryContent::layOutEmptyState()
{
    addBackground();
    add<CaptionedArtwork>(densityArtwork("errorAsset", appVO),
                          make<QZTextMultiline>(Config::TEXT_GALLERY_EMPTY, appVO.fontSizeMiddle, Config::QZ_BLUE,
                                                0.8 * appVO.stageWidth),
                          QSizeF(appVO.stageWidth, sectionHeight()));
}

void DeviceGalleryContent::setCounter()
{
    // The index counts from 0 and the display from 1: index 0 of 12 files reads "1|12".
    _parts.counter->setText(QString("%1|%2").arg(_index + 1).arg(_filesArray.size()));
}

void DeviceGalleryContent::displayContent()
{
    AbstractContent::displayContent();
    if (_filesArray.isEmpty())
        commander.mainMenue().create(BarType::devicegallery_empty);
}

void DeviceGalleryContent::destroy()
{
    if (_shown)
        _shown->stopTweens();
    // Dropping the parts also drops the pending timer in `_parts.wait`. `_shown` is kept until the
    // next `layout`.
    _parts = {};
    _filesArray.clear();
    AbstractContent::destroy();
}

// Loading and flipping

void DeviceGalleryContent::autoSwipe(SwipeDirection direction)
{
    const int step = pageStep(direction);
    // A step of 0 means that the direction does not page. A single file has no neighbour to flip
    // to.
    if (step == 0 || _filesArray.size() < 2)
        return;
    // With 5 files, index 4 and step 1 give 5, which has to be brought back into the list.
    _index = wrapped(_index + step, _filesArray.size());
    loadFile(step);
}

void DeviceGalleryContent::loadFile(int step)
{
    appVO.currentGalleryIndex = _index;
    _parts.loading = true;
    _parts.hitArea->setVisible(false);
    // The delay of 0 lets the caller finish before the slow decoding starts. The path is looked up
    // when the timer fires, so `_index` must not change in between without a new load.
    _parts.wait = scheduler.after(0s, [this, step] { onImageLoaded(decodeFile(currentFile()), step); });
}

Ref<DeviceGalleryBitmap> DeviceGalleryContent::decodeFile(const QString& path) const
{
    // Never shown larger than the stage, the picture is decoded no larger, which takes a fraction of the time.
    const QSize area = QSizeF(appVO.stageWidth, sectionHeight()).toSize();
    // A failed read goes on as empty bytes, so unreadable and undecodable files end in the same
    // placeholder.
    const QByteArray bytes = commander.device().files.read(path).value_or(QByteArray());
    if (const DecodedImage decoded = decodeImage(bytes, {.fitWithin = area}))
        return make<DeviceGalleryBitmap>(decoded.image, decoded.storedSize, appVO, scheduler);
    // The size of 0 by 0 is what marks this bitmap as a placeholder.
    return make<DeviceGalleryBitmap>(placeholder(area, appVO), QSize(0, 0), appVO, scheduler);
}

void DeviceGalleryContent::onImageLoaded(const Ref<DeviceGalleryBitmap>& image, int step)
{
    // The earlier picture is promoted first. Overwriting `_parts.incoming` would leave it in the
    // holder with nothing here left to remove it.
    if (_parts.incoming) // A delete has overtaken a flip.
        showIncoming();
    _parts.loading = false;
    _parts.incoming = image;
    _parts.holder->addChild(image);
    setCurrentFile(appVO, CameraRollManagerVO::ofFile(currentFile()));
    setCounter();
    // A flip keeps the hit area hidden and shows it again itself after its pause; only the first
    // picture enables it right away.
    if (_shown)
        return flip(step);
    showIncoming();
    _parts.hitArea->setVisible(true);
}

void DeviceGalleryContent::flip(int step)
{
    const auto onFlipped = [this] {
        commander.deleteCurrentFileUrl();
        showIncoming();
        // A delete during the flip may have started another load, whose timer is in `_parts.wait`.
        // Setting the pause there would replace that timer, and the next picture would not arrive.
        if (!_parts.loading)
            _parts.wait = scheduler.after(PAUSE_AFTER_FLIP, [this] { _parts.hitArea->setVisible(true); });
    };
    // The sign of the step sets the side: on a stage 640 wide, a step of 1 gives 640 and a step of
    // -1 gives -640.
    flipPictures(scheduler, *_shown, *_parts.incoming, step * appVO.stageWidth, onFlipped);
}

void DeviceGalleryContent::showIncoming()
{
    if (_shown)
        _shown->removeFromParent();
    // Emptying `_parts.incoming` in the same move marks the flip as over, which `hasPicture`
    // depends on.
    _shown = std::exchange(_parts.incoming, {});
    appVO.currentDeviceGalleryItem = _shown;
}

// Deleting

void DeviceGalleryContent::discard()
{
    // The question is about this file, even if a flip brings another one before the answer.
    const auto onAnswer = [this, path = currentFile()](bool approved) {
        // Sent for either answer, so a listener cannot tell from it whether the file was deleted.
        dispatch(ApplicationEvent::ON_DISCARD_PROCESSED);
        // The list may have been read again while the question was open, so the file has to be
        // still in it.
        if (approved && _filesArray.contains(path))
            deleteFile(path);
    };
    visit +=
        commander.device().dialogs.ask(Config::ND_DELETE_TITLE, Config::ND_DELETE_MESSAGE,
                                       Config::ND_DELETE_BUTTON_PROCEED, Config::ND_DELETE_BUTTON_CANCEL, onAnswer);
}

void DeviceGalleryContent::deleteFile(const QString& path)
{
    Device& device = commander.device();
    // On failure the list, the index and the shown picture stay as they are.
    if (!device.files.remove(path))
        return showBasicError(device.dialogs);
    device.cameraRoll.refresh(path);
    // Taken from the path, since a flip may have moved `_index`, and before the list is read
    // again, since the path is gone from it afterwards. The next older file then moves up to this
    // index; if the last of 5 is deleted, 4 is limited to 3.
    _index = static_cast<int>(_filesArray.indexOf(path));
    readFiles();
    _filesArray.isEmpty() ? commander.changeSection(Section::home) : loadFile(+1);
}

// The picture, for the share menu, the shop and sharing

bool DeviceGalleryContent::hasPicture() const
{
    // True only at rest: a placeholder, a running load or an unfinished flip makes it false, which
    // also keeps `shrinkImage` and `resetImage` from touching a moving picture.
    return _shown && !_shown->isPlaceholder() && !_parts.loading && !_parts.incoming;
}

void DeviceGalleryContent::shrinkImage(double menuHeight)
{
    if (hasPicture())
        _shown->shrink(menuHeight);
}

void DeviceGalleryContent::resetImage()
{
    if (hasPicture())
        _shown->reset();
}

Ref<Bitmap> DeviceGalleryContent::getCurrentImage() const
{
    if (!_shown)
        return make<Bitmap>();
    // Renders the picture at its current size on the stage, cut to whole pixels, and not at the
    // size in the file. The scale is handed over so that the drawing matches that size.
    const QSize size(static_cast<int>(_shown->width()), static_cast<int>(_shown->height()));
    const auto scale = QTransform::fromScale(_shown->scaleX(), _shown->scaleY());
    return make<Bitmap>(rasterize(*_shown, size, {.ground = opaqueWhite, .transform = scale}));
}

double DeviceGalleryContent::getCurrentImageWidth() const
{
    // This is the width in the file, not that of the reduced copy; it is 0 both for a placeholder
    // and when nothing is shown.
    return _shown ? _shown->nativeWidth() : 0;
}

double DeviceGalleryContent::getCurrentImageHeight() const
{
    return _shown ? _shown->nativeHeight() : 0;
}

} // namespace zepta
