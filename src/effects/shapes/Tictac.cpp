#include "effects/Effects.h"

namespace zepta {

// Tictac: an hourglass on a mirror image of the left half.
void Effect_55::compose(Stack& s)
{
    const Layer hourglass = s.artwork("SandClock").fitHeight(0.9 * s.h).centred();

    s.source().saturation(0.7).tint(black, 0.1);
    s.copy().mirrored().saturation(0.7).tint(black, 0.1).mask(s.rightHalf());
    s.copy().shift(0, -s.h / 10).mask(hourglass[0]);
    s.copy().turned().shift(0, s.h / 10).mask(hourglass[1]);
    s.copy().upsideDown().shift(0, -s.h / 10).grey().mask(hourglass[2]);
    s.copy().grey().mask(hourglass[3]);
    s.overlay(hourglass).hide({0, 1}).alpha(0.3);
}

} // namespace zepta
