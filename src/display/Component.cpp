#include "display/Component.h"

namespace zepta {

Component::Component(QString pId) : id(std::move(pId))
{
    setBlendMode(BlendMode::layer);
}

void Component::hide(Scheduler& scheduler)
{
    setTouchable(false);
    tweenTo(scheduler, {.alpha = 0}, {.duration = 0.3s, .onComplete = [this] { setVisible(false); }});
}

void Component::show(Scheduler& scheduler)
{
    setAlpha(0);
    setVisible(true);
    tweenTo(scheduler, {.alpha = 1}, {.duration = 0.3s, .onComplete = [this] { setTouchable(true); }});
}

} // namespace zepta
