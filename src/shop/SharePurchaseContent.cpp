#include "shop/SharePurchaseContent.h"

#include "platform/scene/Bitmap.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void SharePurchaseContent::layout()
{
    const double width = appVO.stageWidth;
    addBackground();
    const auto snapshot = add<Bitmap>(appVO.currentProductBitmapData);
    snapshot->fitWidth(0.9 * width);
    snapshot->setPosition(half(width - snapshot->width()), width / 20);
    controller.onSectionLayout();
}

void SharePurchaseContent::displayExtraContent()
{
    // The section has no panel of its own, so the menu keeps this one when it opens.
    commander.showShareMenue();
}

} // namespace zepta
