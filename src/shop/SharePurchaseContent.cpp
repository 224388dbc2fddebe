/*
 * Shows the product snapshot near the top of the stage and shrinks it when the share menu needs
 * the room. shrinkImage works on the bitmap made in layout, so it may be called only between
 * layout and destroy.
 */
#include "shop/SharePurchaseContent.h"

#include "platform/scene/Bitmap.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void SharePurchaseContent::layout()
{
    const double width = appVO.stageWidth;
    addBackground();
    _snapshot = add<Bitmap>(appVO.currentProductBitmapData);
    _snapshot->fitWidth(0.9 * width);
    _snapshot->setPosition(half(width - _snapshot->width()), width / 20);
    controller.onSectionLayout();
}

void SharePurchaseContent::displayExtraContent()
{
    commander.showShareMenue();
}

void SharePurchaseContent::destroy()
{
    AbstractContent::destroy();
    _snapshot.reset();
}

void SharePurchaseContent::shrinkImage(double menuHeight)
{
    // The gap above the snapshot is kept below it too. On a stage of 1000 with a menu of 400 and y
    // 20, 560 is left; a height of 700 then gives a share of 0.8.
    const double room = appVO.stageHeight - menuHeight - 2 * _snapshot->y();
    if (_snapshot->height() <= room)
        return;
    const double share = room / _snapshot->height();
    // fitWidth has already scaled the bitmap, so the share multiplies that scale instead of
    // replacing it.
    const double scale = share * _snapshot->scaleX();
    _snapshot->tweenTo(scheduler,
                       {.x = half(appVO.stageWidth - share * _snapshot->width()), .scaleX = scale, .scaleY = scale},
                       {.duration = Config::SHRINK_TWEEN_DURATION});
}

} // namespace zepta
