/*
 * Lays out a row of size tiles over a hidden warning and remembers the size that was tapped. A
 * tile's tap event leads to select, which stores the name and recolours the tiles; until then
 * selectedSize is empty. The warning only fades in and out when the owner asks, and a selection
 * does not change it.
 */
#include "shop/ShopSizes.h"

#include "display/QZText.h"
#include "events/ApplicationEvent.h"
#include "platform/scene/Centring.h"
#include "shop/ShopSizeItem.h"
#include "shop/ShrinkToWidth.h"
#include "vo/ApplicationVO.h"

namespace zepta {

ShopSizes::ShopSizes(const ApplicationVO& appVO, Scheduler& scheduler, const QStringList& sizes) : _scheduler(scheduler)
{
    const auto row = add<Container>();
    for (const QString& size : sizes) {
        const auto tile = row->add<ShopSizeItem>(appVO, size);
        // One unit of space between tiles: at a width of 125 they start at 0, 126 and 252.
        tile->setX(static_cast<double>(_tiles.size()) * (tile->width() + 1));
        tile->on(ApplicationEvent::ON_SHOP_PRODUCT_SIZE_SELECT, [this](const QString& name) { select(name); });
        _tiles.push_back(tile);
    }
    // Shrinks the row as a whole, so the tiles stay equal; the centring and the warning's position
    // below use the reduced size.
    shrinkToWidth(*row, 0.8 * appVO.stageWidth);
    row->setX(half(-row->width()));

    _warning = add<QZText>(Config::TEXT_SHOP_SIZE_WARNING, appVO.fontSizeMiddle, Config::APP_COLOR_WHITE,
                           TextAlign::center, TextStyle::book);
    _warning->setPosition(half(-_warning->width()), row->height() + appVO.yGap);
    _warning->setAlpha(0);
}

void ShopSizes::warn()
{
    _warning->setAlpha(0);
    _warning->tweenTo(_scheduler, {.alpha = 1}, {.duration = Config::DEFAULT_TWEEN_DURATION});
}

void ShopSizes::unwarn()
{
    _warning->tweenTo(_scheduler, {.alpha = 0}, {.duration = Config::DEFAULT_TWEEN_DURATION});
}

void ShopSizes::select(const QString& size)
{
    _selectedSize = size;
    for (const auto& tile : _tiles) {
        if (tile->id == size)
            tile->select();
        else
            tile->deselect();
    }
}

} // namespace zepta
