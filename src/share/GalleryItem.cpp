/*
 * Shows a gallery picture with a caption that slides out of sight after a while. `showToolTip`
 * brings the caption back and, on arrival, schedules the next hiding through `hideToolTip`. The
 * methods steer the same caption, so showing and resetting first stop the tweens under way.
 */
#include "share/GalleryItem.h"

#include "display/Box.h"
#include "display/FittedBitmap.h"
#include "settings/Config.h"
#include "share/GalleryItemInfoOverlay.h"

namespace zepta {

GalleryItem::GalleryItem(GalleryImageVO vo, QImage picture, const ApplicationVO& appVO, Scheduler& scheduler)
    : _vo(std::move(vo)), _scheduler(scheduler)
{
    // Fully transparent; it gives the slide its thumb size whatever the picture measures.
    add<Box>(0, Config::GALLERY_THUMB_WIDTH, Config::GALLERY_THUMB_HEIGHT, 0);
    addContent(std::move(picture), appVO);
}

void GalleryItem::addContent(QImage picture, const ApplicationVO& appVO)
{
    _content = add<FittedBitmap>(std::move(picture), appVO, _scheduler);
    _caption = add<GalleryItemInfoOverlay>(_vo, appVO);
}

void GalleryItem::hideToolTip(Seconds delay)
{
    // Moves down by the caption's own height: a resting place of 400 and a height of 50 give 450.
    _caption->tweenTo(_scheduler, {.y = _caption->nativeY() + _caption->height()},
                      {.duration = Config::DEFAULT_TWEEN_DURATION,
                       .ease = Ease::sineIn,
                       .delay = delay + Config::GALLERY_LOCATION_INFO_DISPLAY_DURATION});
}

void GalleryItem::showToolTip()
{
    // Otherwise a hiding still waiting out its delay could pull the caption away again.
    freezeToolTip();
    _caption->tweenTo(
        _scheduler, {.y = _caption->nativeY()},
        {.duration = Config::DEFAULT_TWEEN_DURATION, .ease = Ease::sineOut, .onComplete = [this] { hideToolTip(); }});
}

void GalleryItem::resetToolTip()
{
    freezeToolTip();
    _caption->setY(_caption->nativeY());
}

void GalleryItem::freezeToolTip()
{
    _caption->stopTweens();
}

} // namespace zepta
