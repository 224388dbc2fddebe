/// An unseen area around its origin that reports where the finger moves on it.
#pragma once

#include "display/Component.h"

namespace zepta {

/// Sends ON_EFFECT_TRANSFORM with the position in its own coordinates.
class ColorTransformArea : public Component {
public:
    ColorTransformArea(double width, double height);

    /// These two act at once, without a fade.
    void show(Scheduler& /*scheduler*/) override { setVisible(true); }
    void hide(Scheduler& /*scheduler*/) override { setVisible(false); }
};

} // namespace zepta
