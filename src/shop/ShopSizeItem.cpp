/*
 * Draws one size as a square tile an eighth of the stage wide and passes a tap on with the size's
 * name. It keeps no record of being selected: select and deselect only recolour it.
 */
#include "shop/ShopSizeItem.h"

#include "display/Box.h"
#include "display/QZText.h"
#include "events/ApplicationEvent.h"
#include "platform/scene/Centring.h"
#include "shop/ShrinkToWidth.h"
#include "vo/ApplicationVO.h"

namespace zepta {

ShopSizeItem::ShopSizeItem(const ApplicationVO& appVO, const QString& size) : Component(size)
{
    const double side = appVO.stageWidth / 8;
    _background = add<Box>(Config::APP_COLOR_GREY_DARK, side, side);

    const auto label =
        add<QZText>(size, appVO.fontSizeMiddle, Config::APP_COLOR_BLUE, TextAlign::center, TextStyle::book);
    // Shrunk before it is centred, because the position depends on the final width and height.
    shrinkToWidth(*label, side);
    label->setPosition(half(side - label->width()), half(side - label->height()));

    setChildrenTouchable(false);
    on(TouchEvent::TAP, [this] { dispatch(ApplicationEvent::ON_SHOP_PRODUCT_SIZE_SELECT, id); });
}

void ShopSizeItem::select()
{
    _background->setTint(Config::APP_COLOR_WHITE);
}

void ShopSizeItem::deselect()
{
    _background->setTint(Config::APP_COLOR_GREY_DARK);
}

} // namespace zepta
