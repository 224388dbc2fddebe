/*
 * Sets up a pill button with two clips, a success sign at the left and a wheel at the right, both
 * hidden at first.
 */
#include "shop/ShopButton.h"

#include "display/TextStyle.h"
#include "platform/scene/Centring.h"
#include "platform/scene/Clip.h"
#include "vo/ApplicationVO.h"

namespace zepta {

ShopButton::ShopButton(const QString& text, QString pId, double height, const ApplicationVO& appVO, double width)
    : PillButton("shopButton", text, std::move(pId), height, appVO,
                 TextFormat{TextStyle::briko, appVO.fontSizeMiddleBriko, Config::APP_COLOR_BLUE})
{
    // The middle is stretched before the clips are placed, because the wheel's place is measured
    // from the final barWidth. A width of 0 leaves the bar as PillButton made it.
    if (width != 0)
        stretchMiddle(width - 4);

    const double inset = appVO.stageWidth / 20;
    const auto success = add<Clip>("shareSuccess");
    success->setPosition(inset, half(height - success->height()));
    success->setVisible(false);
    const auto wheel = add<Clip>("loaderWheel");
    wheel->setPosition(barWidth() - inset - wheel->width(), half(height - wheel->height()));
    wheel->setVisible(false);
}

} // namespace zepta
