#pragma once

#include "display/Component.h"

namespace zepta {

/// Anything with a released and a pressed look. A button does not listen to touches itself; its owner wires it.
class Button : public Component {
public:
    using Component::Component;

    virtual void down() = 0;
    virtual void up() = 0;

protected:
    static constexpr int upFrame = 1;
    static constexpr int downFrame = 2;
};

/// The usual wiring, for the rest of the button's life: it looks pressed under the finger, and a tap runs `action`.
void wireButton(Button& button, std::function<void()> action);

} // namespace zepta
