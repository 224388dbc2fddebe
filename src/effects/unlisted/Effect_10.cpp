#include "effects/Effects.h"

namespace zepta {

// A triangle of three faces, each with its own view.
void Effect_10::compose(Stack& s)
{
    const Layer triangle = s.artwork("TopTriangle").fitWidth(0.8 * s.w).centred();

    s.copy();
    s.copy().mirrored().mask(triangle["left"]);
    s.copy().saturation(1.6).tint(black, 0.2).mask(triangle["right"]);
    s.copy().upsideDown().saturation(1.3).exposure(1.1).mask(triangle["bottom"]);
    s.add(triangle);
}

} // namespace zepta
