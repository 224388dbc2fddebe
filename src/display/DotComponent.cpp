#include "display/DotComponent.h"

#include "display/Artwork.h"
#include "vo/ApplicationVO.h"

namespace zepta {

DotComponent::DotComponent(const ApplicationVO& appVO, Scheduler& scheduler, int count) : _scheduler(scheduler)
{
    const double size = appVO.stageWidth / 50;
    for (int index = 0; index < count; ++index) {
        const auto dot = densityArtwork("notificatonDot", appVO);
        dot->setSize(size, size);
        dot->setX(size / 2 + index * (size + 2 * appVO.yGap));
        dot->setTint(Config::APP_COLOR_GREY_DARK);
        addChild(dot);
    }
}

void DotComponent::select(int index)
{
    int position = 0;
    for (const auto& dot : children()) {
        dot->stopTweens();
        if (position++ == index)
            dot->tweenTo(_scheduler, {.colorTransform = ColorTransform::tint(Config::APP_COLOR_BLUE)},
                         {.duration = 0.2s, .ease = Ease::quadOut});
        else
            dot->setTint(Config::APP_COLOR_GREY_DARK);
    }
}

} // namespace zepta
