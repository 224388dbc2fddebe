#include "effects/Effects.h"

namespace zepta {

// Poser: a grey square window on the bottom right quarter, mirrored four ways.
void Effect_25::compose(Stack& s)
{
    using enum ColorTransform::Channel;
    const double side = s.w - s.w / 8;
    const Layer window = s.box(0, 0, side, side).centredExactly();

    s.copy().shift(-s.w / 2, 0).saturation(1.3).mask(s.quarter(0, 1));
    s.copy().upsideDown().shift(-s.w / 2, 0).saturation(1.3).mask(s.quarter(0, 0));
    s.copy().turned().shift(s.w / 2, 0).saturation(1.3).mask(s.quarter(1, 0));
    s.copy().mirrored().shift(s.w / 2, 0).saturation(1.3).mask(s.quarter(1, 1));
    s.copy().offset(red, 100).offset(blue, 100).offset(green, 100).mask(window);
    s.copy().grey().contrast(1.1).mask(window);
}

} // namespace zepta
