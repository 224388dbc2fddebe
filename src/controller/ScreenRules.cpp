/*
 * Derives the layout metrics, the font sizes and the orientation check from the stage size, the
 * density and the turn alone, storing the metrics and sizes in the ApplicationVO.
 */
#include "controller/ScreenRules.h"

#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

struct FontSizes {
    double big, middle, small;
};

// Both the density and the width must fit for the middle set: 320 dpi at 720 across gives 50, 30
// and 25, but at 1080 across the last set.
FontSizes fontSizesFor(double dpi, int horizontalResolution)
{
    if (dpi <= 240)
        return {40, 20, 18};
    if (dpi <= 360 && horizontalResolution <= 720)
        return {50, 30, 25};
    return {65, 45, 40};
}

bool isSideways(Orientation orientation)
{
    return orientation == Orientation::rotatedLeft || orientation == Orientation::rotatedRight;
}

} // namespace

void setLayoutMetrics(ApplicationVO& appVO, QSize stageSize)
{
    appVO.stageWidth = stageSize.width();
    appVO.stageHeight = stageSize.height();
    // Rounded down to whole units: a height of 1280 gives a gap of 16 and a bar of 142.
    appVO.yGap = std::floor(appVO.stageHeight / 80);
    appVO.mainMenueHeight = std::floor(appVO.stageHeight / 9);
}

void setFontSizes(ApplicationVO& appVO, double dpi, int horizontalResolution)
{
    const FontSizes sizes = fontSizesFor(dpi, horizontalResolution);
    appVO.fontSizeBig = sizes.big;
    appVO.fontSizeMiddle = sizes.middle;
    appVO.fontSizeSmall = sizes.small;
    appVO.fontSizeBigBriko = 2 * sizes.big;
    appVO.fontSizeMiddleBriko = 2 * sizes.middle;
}

bool keepsOrientationFamily(const OrientationChange& change, QSize stageSize)
{
    const bool isLandscape = stageSize.width() > stageSize.height() && isSideways(change.before);
    return isLandscape == isSideways(change.after);
}

} // namespace zepta
