/*
 * Runs a visit to the result section as a state machine: a shape is announced, rendered at preview
 * size and shown, and then replaced, discarded or rendered again at full size for saving.
 * Rendering happens in delayed steps, and most outcomes leave as events that others answer by
 * calling back in. `setState` is the one place that switches the user's input on and off. The
 * chosen shape, the photo and both renders live in `appVO`, while `_parts` holds what belongs to a
 * single visit. The colour reported by the preview is kept for the full-size render, so that the
 * two match.
 */
#include "effects/ResultContent.h"

#include "display/Artwork.h"
#include "display/Box.h"
#include "display/CaptionedArtwork.h"
#include "display/FittedBitmap.h"
#include "display/Paging.h"
#include "display/QZTextMultiline.h"
#include "effects/ColorTransformArea.h"
#include "effects/SavingInfoDot.h"
#include "effects/ShakeDetector.h"
#include "effects/TessorImage.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/render/Compositor.h"
#include "shell/BasicErrorDialog.h"
#include "vo/ApplicationVO.h"
#include "vo/HintBoxVO.h"

namespace zepta {
namespace {

// A render holds up the screen, so each waits until its announcement can be seen.
constexpr Seconds PREVIEW_DELAY = 0.1s;
constexpr Seconds FULL_SIZE_DELAY = 0.3s;
constexpr Seconds TOOL_TIP_DELAY = 0.2s;
constexpr Seconds DISCARD_DELAY = 0.2s;
// Half, because a change of shape runs two fades in a row, which together last the default
// duration.
constexpr Seconds DISCARD_FADE = Config::DEFAULT_TWEEN_DURATION / 2;
/// In stage heights. At the width of the stage, a thin strip of a photo would need gigabytes.
constexpr double MAX_PREVIEW_HEIGHT = 4;

QSize previewSize(QSizeF photo, const ApplicationVO& appVO)
{
    // On a stage of 400 by 700 the box is 400 by 2800. A photo of 4000 by 3000 becomes 400 by 300,
    // and a strip of 100 by 10000 becomes 28 by 2800.
    const QSizeF size = photo.scaled(appVO.stageWidth, MAX_PREVIEW_HEIGHT * appVO.stageHeight, Qt::KeepAspectRatio);
    // Cutting off the fraction can leave 0 for a very flat photo, as when 10000 by 10 gives a
    // height of 0.4. At least one pixel is kept each way.
    return QSize(static_cast<int>(size.width()), static_cast<int>(size.height())).expandedTo({1, 1});
}

} // namespace

// The visit

void ResultContent::layout()
{
    addBackground();
    addProcessingHolder();
    _parts.imageHolder = add<Component>();
    _parts.imageHolder->setMask(make<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, sectionHeight()));
    addSwipeArea();
    addSavingInfoDot();
    _parts.colorTransformArea = make<ColorTransformArea>(appVO.stageWidth, sectionHeight());
    // Has to follow the swipe area and the colour area, since `setState` uses both. It also leaves
    // `away`, without which `changeEffect` would return at once.
    setState(State::applying);
    controller.onSectionLayout();
}

void ResultContent::addProcessingHolder()
{
    const double artworkWidth = appVO.stageWidth / 6;
    const Ref<Clip> artwork = densityArtwork("Processing", appVO);
    artwork->fitWidth(artworkWidth);
    _parts.processingText = make<QZTextMultiline>(Config::TEXT_IMAGE_PROCESSING, appVO.fontSizeMiddle, Config::QZ_BLUE,
                                                  appVO.stageWidth - artworkWidth, TextAlign::center, TextStyle::light);
    _parts.processingHolder =
        add<CaptionedArtwork>(artwork, _parts.processingText, QSizeF(appVO.stageWidth, sectionHeight()));
}

void ResultContent::addSwipeArea()
{
    _parts.swipeArea = add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, sectionHeight(), 0);
    _parts.swipeArea->on(TouchEvent::SWIPE, [this](const TouchEvent& touch) { onSwipe(touch.direction); });
    _parts.swipeArea->on(TouchEvent::TAP, [this] { dispatch(ApplicationEvent::OPEN_EFFECTMENU); });
}

void ResultContent::addSavingInfoDot()
{
    SavingInfoDot& dot = *(_parts.savingInfoDot = add<SavingInfoDot>(commander));
    dot.setPosition(appVO.stageWidth / 2, sectionHeight() / 2);
    dot.setVisible(false);
    // Opening the dot is what starts the full-size render; `generateOriginalImage` itself only
    // opens it.
    visit += dot.listen(ApplicationEvent::ON_SAVING_INFO_DOT_OPEN,
                        [this] { visit += scheduler.after(FULL_SIZE_DELAY, [this] { renderOriginal(); }); });
    visit += dot.listen(ApplicationEvent::ON_SAVING_INFO_DOT_CLOSE, [this] {
        // The state changes before the event goes out, so listeners already find the section no
        // longer busy.
        setState(State::saved);
        dispatch(ApplicationEvent::ON_SAVING_INFO_DOT_CLOSE);
    });
}

void ResultContent::removeContent()
{
    // Comes first, so that steps still waiting, such as the end of a fade, see that the visit is
    // over.
    setState(State::away);
    _parts.discardDialog.cancel();
    dispatch(ApplicationEvent::HIDE_TOOL_TIP);
    AbstractContent::removeContent();
}

void ResultContent::destroy()
{
    // Drops the scaled photo too, so the next visit scales its own.
    _parts = {};
    AbstractContent::destroy();
}

/// Swipes, taps and shakes count only while an unsaved preview is on show.
void ResultContent::setState(State state)
{
    _state = state;
    const bool showing = state == State::showing;
    _parts.swipeArea->setVisible(showing);
    showing ? _parts.colorTransformArea->show(scheduler) : _parts.colorTransformArea->hide(scheduler);
    // Cancelled on each change, even from `showing` to `showing`, so there is never more than one
    // detector.
    _parts.shakeDetector.cancel();
    if (showing)
        startShakeDetector();
}

// Choosing and previewing a shape

void ResultContent::onSwipe(SwipeDirection direction)
{
    // A step of 0 means that the direction does not page. The signed size matters, because a step
    // back from index 0 gives -1, which must not turn into a huge unsigned number. A swipe sends
    // the same event as a shake, so both take the same route to a new shape.
    if (const int step = pageStep(direction))
        dispatch(ApplicationEvent::ON_DEVICE_SHAKEN,
                 wrapped(_currentEffectIndex + step, std::ssize(appVO.totalEffectsArray)));
}

void ResultContent::startShakeDetector()
{
    Accelerometer& accelerometer = commander.device().accelerometer;
    if (appVO.tooltipSeen() != "true" || !accelerometer.isSupported())
        return;
    // The flag is set as soon as the hint is requested, so it is asked for only once.
    if (appVO.shakeNotificationSeen() != "true") {
        dispatch(ApplicationEvent::SHOW_HINT_BOX, HintBoxVO{HintId::effect_shake});
        appVO.setShakeNotificationSeen("true");
    }
    _parts.shakeDetector =
        detectShake(accelerometer, [this] { dispatch(ApplicationEvent::ON_DEVICE_SHAKEN, appVO.takeEffect().id); });
}

void ResultContent::announce(const EffectRow& shape)
{
    // The id also serves as an index into `totalEffectsArray`, in `announceUpcoming` and for
    // swipes, so ids have to match the positions in that array.
    _currentEffectIndex = shape.id;
    appVO.currentEffectName = shape.name;
    // `holderFor` looks the effect up by this name, so a shape must be announced before it is
    // rendered.
    appVO.currentEffectClass = shape.className;
    _parts.processingText->setText(Config::APPLY_SHAPE_TEXT + '\n' + shape.name.toUpper());
    _parts.processingHolder->setVisible(true);
    setState(State::applying);
}

void ResultContent::announceUpcoming()
{
    const EffectRow* upcoming = appVO.getEffectArrayById(appVO.upcomingEffectIndex);
    // If no shape has the upcoming id, the current one is announced and applied again.
    announce(upcoming ? *upcoming : appVO.totalEffectsArray[_currentEffectIndex]);
}

void ResultContent::applyNewFilterInfo()
{
    if (_state == State::away)
        return;
    announceUpcoming();
    // The text is in place but unseen; `discard` fades it in once the old preview is gone.
    _parts.processingHolder->setAlpha(0);
}

void ResultContent::discard(bool redoEffect)
{
    if (_state == State::away)
        return;
    setState(State::applying);
    _parts.processingHolder->setAlpha(0);
    _parts.processingHolder->setVisible(true);
    // With `redoEffect` the preview fades out, the announcement fades in and then `onPreviewFaded`
    // runs. Without it the second fade is left out. The outer callback holds its own copy of this
    // lambda, because it runs after `discard` has returned.
    const auto revealAnnouncement = [this] {
        _parts.processingHolder->tweenTo(scheduler, {.alpha = 1},
                                         {.duration = DISCARD_FADE, .onComplete = [this] { onPreviewFaded(true); }});
    };
    _parts.imageHolder->tweenTo(scheduler, {.alpha = 0},
                                {.duration = DISCARD_FADE, .onComplete = [this, redoEffect, revealAnnouncement] {
                                     redoEffect ? revealAnnouncement() : onPreviewFaded(false);
                                 }});
}

void ResultContent::onPreviewFaded(bool redoEffect)
{
    _parts.imageHolder->removeChildren();
    _parts.preview.reset();
    // The file belonged to the creation that has just gone, so the next one must not be taken for
    // it.
    appVO.currentFile.clear();
    appVO.currentFileURL.clear();
    // The section may have been left during the fade, and then no event follows.
    if (_state != State::away)
        visit += scheduler.after(DISCARD_DELAY,
                                 [this, redoEffect] { dispatch(ApplicationEvent::ON_DISCARD_IMAGE, redoEffect); });
}

void ResultContent::changeEffect(bool redoEffect)
{
    if (_state == State::away)
        return;
    if (redoEffect) {
        // `discard` has already shown this text. Announcing it again sets the same shape and keeps
        // the state at `applying`.
        announceUpcoming();
    } else {
        announce(appVO.takeEffect());
        if (appVO.tooltipSeen().isEmpty())
            dispatch(ApplicationEvent::SHOW_TOOL_TIP, ToolTipId::effect);
    }
    dispatch(ApplicationEvent::SELECT_CURRENT_EFFECT_BUTTON, _currentEffectIndex);
    visit += scheduler.after(PREVIEW_DELAY, [this, redoEffect] { renderPreview(redoEffect); });
}

/// The photo is scaled once for all the previews of a visit.
const Node& ResultContent::previewSource()
{
    if (!_parts.scaledPhoto) {
        const QSizeF photo = appVO.currentImage->bounds().size();
        const QSize size = previewSize(photo, appVO);
        // The factors come from the whole-pixel size, not from the exact one, so the photo fills
        // the bitmap to its edges. A photo of 3000 by 2000 at a width of 400 gives 400 by 266,
        // with factors of about 0.1333 and 0.133.
        const auto scale = QTransform::fromScale(size.width() / photo.width(), size.height() / photo.height());
        _parts.scaledPhoto = make<Bitmap>(rasterize(*appVO.currentImage, size, {.transform = scale}));
    }
    return *_parts.scaledPhoto;
}

Ref<TessorImage> ResultContent::holderFor(const Node& photo) const
{
    // The preview and the full-size render differ only in the photo passed in; the bytes and the
    // effect class are the same.
    return make<TessorImage>(photo, appVO.currentImageByteArray, findEffect(appVO.currentEffectClass),
                             EffectContext{commander.random(), scheduler});
}

void ResultContent::renderPreview(bool redoEffect)
{
    if (!appVO.currentImage)
        return;
    TessorImage& render = *(appVO.tessorPreviewImage = holderFor(previewSource()));
    // Attached before `manipulate`, which sets off the effect that reports its colour. A null
    // pointer means that the effect reported none, and it clears the colour of the shape before.
    render.on(ApplicationEvent::EFFECTS_APPLIED,
              [this](const EffectColorVO* color) { _lastColorUsed = color ? std::optional(*color) : std::nullopt; });
    render.manipulate();

    _parts.imageHolder->removeChildren();
    _parts.preview = _parts.imageHolder->add<FittedBitmap>(render.imageBitmapData(), appVO, scheduler);
    // `discard` has faded the holder to 0, and a new preview would stay invisible without this.
    _parts.imageHolder->setAlpha(1);
    _parts.processingHolder->setVisible(false);
    setState(State::showing);

    commander.unlock();
    dispatch(ApplicationEvent::FORCE_GARBAGE_COLLECTION);
    dispatch(ApplicationEvent::ENABLE_MENUE);
    dispatch(ApplicationEvent::RESET_MENUE);
    // The state is checked again after the delay, since the user may have begun a save or another
    // shape by then.
    if (!redoEffect)
        visit += scheduler.after(TOOL_TIP_DELAY, [this] {
            if (_state == State::showing)
                dispatch(ApplicationEvent::SHOW_TOOL_TIP, ToolTipId::effect);
        });
}

// Discarding and saving

void ResultContent::approveDiscard()
{
    // Both answers send ON_DISCARD_PROCESSED, and a yes then adds the approval. The handle is kept
    // so that `removeContent` can cancel a question still open.
    const auto onAnswer = [this](bool approved) {
        dispatch(ApplicationEvent::ON_DISCARD_PROCESSED);
        if (approved)
            dispatch(ApplicationEvent::ON_DISCARD_APPROVED);
    };
    _parts.discardDialog =
        commander.device().dialogs.ask(Config::ND_DELETE_TITLE, Config::ND_DELETE_MESSAGE_RESULT,
                                       Config::ND_DELETE_BUTTON_PROCEED, Config::ND_DELETE_BUTTON_CANCEL, onAnswer);
}

void ResultContent::generateOriginalImage()
{
    // A second request during a save, or one made while a shape is being applied, is ignored.
    if (_state != State::showing)
        return;
    dispatch(ApplicationEvent::GENERATE_FINAL_IMAGE);
    dispatch(ApplicationEvent::HIDE_TOOL_TIP);
    setState(State::saving);
    _parts.savingInfoDot->showText(SavingInfoDot::Message::generating);
    _parts.savingInfoDot->open();
}

void ResultContent::renderOriginal()
{
    // Without a photo there is nothing to save, and the user is told so as after a failed write.
    if (!appVO.currentImage) {
        onImageSaveFailed();
        return showBasicError(commander.device().dialogs);
    }
    dispatch(ApplicationEvent::HIDE_TOOL_TIP);
    appVO.tessorImage.reset(); // The last creation's pixels go before those of this one are made.
    appVO.tessorImage = holderFor(*appVO.currentImage);
    // Passing on the preview's colour keeps an effect from choosing another one for the saved
    // picture.
    appVO.tessorImage->manipulate(0, _lastColorUsed);
    dispatch(ApplicationEvent::EFFECTS_APPLIED, nullptr);
}

void ResultContent::onImageSaved()
{
    _parts.savingInfoDot->showText(SavingInfoDot::Message::saved);
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("creation saved"));
    commander.unlock();
    // The creation now counts as saved, but the section stays busy until the dot has closed.
    setState(State::confirmingSave);
}

void ResultContent::onImageSaveFailed()
{
    _parts.savingInfoDot->withdraw();
    commander.unlock();
    // The preview is still in place, so the user can try again or choose another shape.
    setState(State::showing);
    dispatch(ApplicationEvent::ENABLE_MENUE);
    dispatch(ApplicationEvent::RESET_MENUE);
}

void ResultContent::closeSavedInfoDot()
{
    // In other states there is no confirmation to close. Closing leads through the dot's own event
    // to `saved`.
    if (_state == State::confirmingSave)
        _parts.savingInfoDot->close();
}

// The picture, for the menus, the shop and sharing

void ResultContent::shrinkImage(double menuHeight)
{
    // There is no preview before the first render or after a discard, and then the menus have
    // nothing to move.
    if (_parts.preview)
        _parts.preview->shrink(menuHeight, _parts.preview->nativeY() / 2);
}

void ResultContent::resetImage()
{
    if (_parts.preview)
        _parts.preview->reset();
}

Ref<Bitmap> ResultContent::getCurrentImage() const
{
    // Before the first preview the bitmap is made from a null image, so callers get an object
    // either way.
    return make<Bitmap>(appVO.tessorPreviewImage ? appVO.tessorPreviewImage->imageBitmapData() : QImage());
}

double ResultContent::getCurrentImageWidth() const
{
    // Measured on the full-size render, not on the preview that `getCurrentImage` returns.
    return appVO.tessorImage ? appVO.tessorImage->imageNativeWidth() : 0;
}

double ResultContent::getCurrentImageHeight() const
{
    return appVO.tessorImage ? appVO.tessorImage->imageNativeHeight() : 0;
}

} // namespace zepta
