/*
 * Fades by tween: `hide` drops touches before its fade and `show` restores them after its own,
 * while visibility changes before the fade-in and after the fade-out.
 */
#include "display/Component.h"

#include "settings/Config.h"

namespace zepta {

Component::Component(QString pId) : id(std::move(pId))
{
    setBlendMode(BlendMode::layer);
}

void Component::hide(Scheduler& scheduler)
{
    setTouchable(false);
    tweenTo(scheduler, {.alpha = 0},
            {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = [this] { setVisible(false); }});
}

void Component::show(Scheduler& scheduler)
{
    setAlpha(0);
    setVisible(true);
    tweenTo(scheduler, {.alpha = 1},
            {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = [this] { setTouchable(true); }});
}

} // namespace zepta
