/*
 * Runs the gallery as a growing list of slides with one index into it. The pager delivers pictures
 * one by one: the first replaces the loader and the second turns on swipes and taps. A swipe
 * starts a flip, finishFlip() settles it, and setCurrentItem() then publishes the new slide to
 * appVO for other parts of the app. While a flip runs, upcomingItem is set and blocks further
 * swipes. Slides stay in the list until destroy(), so going back loads nothing.
 */
#include "share/UsergalleryContent.h"

#include "display/Artwork.h"
#include "display/Box.h"
#include "display/FittedBitmap.h"
#include "display/GalleryFlip.h"
#include "display/MainMenue.h"
#include "display/Paging.h"
#include "display/ShadowedText.h"
#include "events/ApplicationEvent.h"
#include "platform/device/Device.h"
#include "platform/scene/Centring.h"
#include "share/GalleryItem.h"
#include "vo/ApplicationVO.h"
#include "vo/HintBoxVO.h"

namespace zepta {

namespace {

constexpr int SHARE_BUTTON = 2;
/// The first caption outlasts the hint that comes with it.
constexpr Seconds FIRST_CAPTION_DELAY = 2s;
constexpr Seconds INFO_BOX_DURATION = 3s;

} // namespace

// The visit

void UsergalleryContent::layout()
{
    maskAboveBar();
    addBackground();

    _parts.loader = loaderArtwork(appVO);
    _parts.loader->setPosition(appVO.stageWidth / 2, sectionHeight() / 2);
    _parts.loader->play(scheduler);
    addChild(_parts.loader);

    _parts.imageContainer = add<Container>();
    addInfoBox();
    _parts.indexText = add<ShadowedText>(appVO.fontSizeMiddle, appVO.stageWidth);
    _parts.indexText->setY(_parts.infoBox->height() + statusMargin());
    _parts.indexText->setVisible(false);
    // Added last, so this transparent box lies over the slides and takes the touches for them.
    _parts.hitarea = add<Box>(0, appVO.stageWidth, appVO.stageHeight, 0);
    controller.onSectionLayout();
}

void UsergalleryContent::addInfoBox()
{
    const double height = appVO.stageHeight / 12;
    _parts.infoBox = add<Box>(Config::APP_COLOR_WHITE, appVO.stageWidth, height);
    const auto infoText =
        _parts.infoBox->add<QZTextMultiline>(Config::TEXT_USER_GALLERY, appVO.fontSizeMiddle, Config::APP_COLOR_BLUE,
                                             appVO.stageWidth, TextAlign::center, TextStyle::light);
    infoText->setY(half(height - infoText->height()));
}

double UsergalleryContent::statusMargin() const
{
    return appVO.stageWidth / 8;
}

void UsergalleryContent::displayExtraContent()
{
    _pager.emplace(commander.device().http);
    _pager->on(GalleryPager::IMAGE_LOADED, [this](const GalleryPager::Loaded& image) { onImageLoaded(image); });
    _pager->on(GalleryPager::PROGRESS, [this] { _parts.indexText->setText(_pager->statusText()); });
}

void UsergalleryContent::removeContent()
{
    // The pager goes first because finishFlip() asks it for more pages if it still exists; a
    // section on its way out must not start another load.
    _pager.reset();
    finishFlip();
    AbstractContent::removeContent();
}

void UsergalleryContent::destroy()
{
    _parts = {};
    AbstractContent::destroy();
}

// Slides arrive

void UsergalleryContent::onImageLoaded(const GalleryPager::Loaded& image)
{
    // Slides are appended in order of arrival and not removed during a visit, which keeps
    // currentDisplayIndex valid while more come in.
    _parts.loadedItemsArray.push_back(make<GalleryItem>(image.vo, image.picture, appVO, scheduler));
    if (_parts.loadedItemsArray.size() == 1)
        showFirstItem();
    else if (_parts.loadedItemsArray.size() == 2)
        startBrowsing();
}

void UsergalleryContent::showFirstItem()
{
    // Runs once per visit, when the list reaches its first slide. The share button is enabled only
    // here, as there was no picture to share before.
    std::exchange(_parts.loader, {})->removeFromParent();
    commander.mainMenue().enableByIndex({SHARE_BUTTON});
    _parts.indexText->setVisible(true);

    const Ref<GalleryItem>& item = _parts.loadedItemsArray.front();
    _parts.imageContainer->addChild(item);
    setCurrentItem(item);
    item->hideToolTip(FIRST_CAPTION_DELAY);
    dispatch(ApplicationEvent::SHOW_HINT_BOX, {HintId::gallery_swipe});
}

void UsergalleryContent::startBrowsing()
{
    visit += _parts.hitarea->listen(TouchEvent::SWIPE, [this](const TouchEvent& touch) { autoSwipe(touch.direction); });
    visit += _parts.hitarea->listen(TouchEvent::TAP, [this] {
        // During a flip the current slide is on its way out, so a tap does not bring its caption
        // back.
        if (!_parts.upcomingItem)
            _parts.currentItem->showToolTip();
    });
    visit += scheduler.after(INFO_BOX_DURATION, [this] { moveInfoBoxAway(); });
}

// Text and box rise by the same distance. On a stage of 600 by 1200 the box is 100 high and the
// margin 75: the text moves from 175 to 75, the box from 0 to -100.
void UsergalleryContent::moveInfoBoxAway()
{
    const Timing timing{.duration = Config::SHARE_MENUE_TWEEN_DURATION};
    _parts.indexText->tweenTo(scheduler, {.y = statusMargin()}, timing);
    _parts.infoBox->tweenTo(scheduler, {.y = -_parts.infoBox->height()}, timing);
}

// Flipping

void UsergalleryContent::autoSwipe(SwipeDirection direction)
{
    // A swipe that waited for the share menu to close must not swap the picture on its way to the shop.
    const int step = pageStep(direction);
    if (step == 0 || !_parts.currentItem || _parts.upcomingItem || controller.isChangingSection())
        return;

    // With three slides loaded, a step forward from index 2 gives target 3, which equals the size
    // and asks for a page; a step back from index 0 gives -1 and shows the hint for the first
    // slide.
    const int target = _parts.currentDisplayIndex + step;
    if (target < 0)
        return dispatch(ApplicationEvent::SHOW_HINT_BOX, {HintId::gallery_swipe_first});
    if (target == std::ssize(_parts.loadedItemsArray)) {
        // After a page that brought no slide, no flip is left to ask for the next.
        _pager->loadNextPage();
        return dispatch(ApplicationEvent::SHOW_HINT_BOX, {HintId::gallery_swipe_loading});
    }
    if (step > 0)
        dispatch(ApplicationEvent::REMOVE_HINT_BOX);
    flip(step);
}

void UsergalleryContent::flip(int step)
{
    // The index moves at the start of the flip, so until finishFlip() it belongs to upcomingItem
    // and not to currentItem.
    _parts.currentDisplayIndex += step;
    _parts.upcomingItem = _parts.loadedItemsArray[_parts.currentDisplayIndex];
    // A slide seen before may still have the position and caption state in which its last flip
    // left it.
    _parts.upcomingItem->setX(0);
    _parts.upcomingItem->resetToolTip();
    _parts.imageContainer->addChild(_parts.upcomingItem);
    _parts.currentItem->freezeToolTip();
    flipPictures(scheduler, *_parts.currentItem, *_parts.upcomingItem, step * appVO.stageWidth,
                 [this] { finishFlip(); });
}

void UsergalleryContent::finishFlip()
{
    // Clearing upcomingItem first makes a repeated call harmless: the end of the tween,
    // shrinkImage() and removeContent() can all come here, and only the first call after a flip
    // started does the work.
    const Ref<GalleryItem> item = std::exchange(_parts.upcomingItem, {});
    if (!item)
        return;
    // The flip may be cut short, so both slides stop where they are before the old one leaves and
    // the new one snaps to its place.
    _parts.currentItem->stopTweens();
    _parts.currentItem->removeFromParent();
    item->stopTweens();
    item->setX(0);
    item->hideToolTip();
    setCurrentItem(item);

    // Counts the slides after the current one: with 10 loaded and index 6, 10 - 1 - 6 = 3 are
    // left. Loading starts before the user reaches the end.
    const auto itemsLeft = std::ssize(_parts.loadedItemsArray) - 1 - _parts.currentDisplayIndex;
    if (_pager && itemsLeft <= Config::GALLERY_DRUPAL_LOAD_GAP)
        _pager->loadNextPage();
}

// Keeps appVO in step with the slide on show. It runs for the first slide and at the end of each
// flip, so the model's picture and post addresses change together.
void UsergalleryContent::setCurrentItem(const Ref<GalleryItem>& item)
{
    _parts.currentItem = item;
    appVO.currentUserGalleryItem = item;
    appVO.drupalImageFileURL = item->vo().imageUrlMid;
    appVO.drupalFileURL = item->vo().post_url;
    appVO.drupalFileNID = item->vo().nid;
    if (!appVO.galleryLoadedCount.isEmpty())
        appVO.setGalleryCount(appVO.galleryLoadedCount);
}

// The picture, for the share menu, the shop and sharing

void UsergalleryContent::shrinkImage(double menuHeight)
{
    // Settles a running flip first, so that the slide that stays is shrunk and not the one about
    // to leave.
    finishFlip();
    if (_parts.currentItem)
        _parts.currentItem->content().shrink(menuHeight);
}

void UsergalleryContent::resetImage()
{
    if (_parts.currentItem)
        _parts.currentItem->content().reset();
}

Ref<Bitmap> UsergalleryContent::getCurrentImage() const
{
    // During a flip the incoming slide counts already. Before the first slide an empty bitmap is
    // returned, so the width and height methods need no null check.
    const Ref<GalleryItem>& item = _parts.upcomingItem ? _parts.upcomingItem : _parts.currentItem;
    return item ? item->content().view() : make<Bitmap>();
}

double UsergalleryContent::getCurrentImageWidth() const
{
    return getCurrentImage()->width();
}

double UsergalleryContent::getCurrentImageHeight() const
{
    return getCurrentImage()->height();
}

} // namespace zepta
