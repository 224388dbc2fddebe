/*
 * Centres an unseen box on the origin to catch the finger, and turns stage positions into local
 * ones: in an area of 600 by 400 the top left corner reports (-300, -200).
 */
#include "effects/ColorTransformArea.h"

#include "display/Box.h"
#include "events/ApplicationEvent.h"
#include "settings/Config.h"

namespace zepta {

ColorTransformArea::ColorTransformArea(double width, double height)
{
    add<Box>(Config::APP_COLOR_GREY, width, height, 0)->setPosition(-width / 2, -height / 2);
    setPosition(width / 2, height / 2);
    on(TouchEvent::MOVE, [this](const TouchEvent& touch) {
        dispatch(ApplicationEvent::ON_EFFECT_TRANSFORM, globalTransform().inverted().map(touch.position));
    });
}

} // namespace zepta
