/*
 * Registers the listeners on the button itself; they hold it by plain reference, since an owning
 * one would keep it alive.
 */
#include "display/Button.h"

#include "platform/scene/TouchEvent.h"

namespace zepta {

void wireButton(Button& button, std::function<void()> action)
{
    button.on(TouchEvent::PRESS, [&button] { button.down(); });
    button.on(TouchEvent::RELEASE, [&button] { button.up(); });
    button.on(TouchEvent::TAP, std::move(action));
}

} // namespace zepta
