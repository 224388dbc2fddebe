/*
 * Places the dots at a fixed step and colours them by their position among the children. The
 * constructor and `capacity` use the same size and step, so the row and its limit agree. No dot is
 * blue until `select` is called.
 */
#include "display/DotComponent.h"

#include "display/Artwork.h"
#include "vo/ApplicationVO.h"

#include <cmath>

namespace zepta {

namespace {

double sizeOfDot(const ApplicationVO& appVO)
{
    return appVO.stageWidth / 50;
}

double stepOf(const ApplicationVO& appVO)
{
    return sizeOfDot(appVO) + 2 * appVO.yGap;
}

} // namespace

DotComponent::DotComponent(const ApplicationVO& appVO, Scheduler& scheduler, int count) : _scheduler(scheduler)
{
    const double size = sizeOfDot(appVO);
    for (int index = 0; index < count; ++index) {
        const auto dot = densityArtwork("notificatonDot", appVO);
        dot->setSize(size, size);
        dot->setX(size / 2 + index * stepOf(appVO));
        dot->setTint(Config::APP_COLOR_GREY_DARK);
        addChild(dot);
    }
}

int DotComponent::capacity(const ApplicationVO& appVO)
{
    // The row begins and ends with half a dot's room.
    const double room = appVO.stageWidth - 2 * sizeOfDot(appVO);
    // With a stage 1000 wide and a `yGap` of 10, dots are 20 wide, the step is 40 and the room
    // 960, which gives 1 + 24 = 25 dots. The result is at least 1.
    return room > 0 ? 1 + static_cast<int>(std::floor(room / stepOf(appVO))) : 1;
}

// An index outside the row leaves every dot grey.
void DotComponent::select(int index)
{
    int position = 0;
    for (const auto& dot : children()) {
        // A tint tween left from an earlier selection would go on colouring a dot that is set to
        // grey here.
        dot->stopTweens();
        if (position++ == index)
            dot->tweenTo(_scheduler, {.colorTransform = ColorTransform::tint(Config::APP_COLOR_BLUE)},
                         {.duration = 0.2s, .ease = Ease::quadOut});
        else
            dot->setTint(Config::APP_COLOR_GREY_DARK);
    }
}

} // namespace zepta
