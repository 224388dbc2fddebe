#pragma once

#include "display/Button.h"
#include "platform/scene/Clip.h"

namespace zepta {

/// The base of the image buttons: a clip of two frames, and a selected state.
class AbstractButton : public Button {
public:
    using Button::Button;

    void down() override;
    void up() override;
    /// Grey and deaf for the rest of the button's life.
    void deactivate();

    /// True between `down` and the next `up`.
    bool selected = false;
    /// Set once, by the subclass.
    Ref<Clip> button;
};

} // namespace zepta
