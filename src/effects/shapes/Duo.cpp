#include "effects/Effects.h"

namespace zepta {

// Duo: two mirrored discs on a dark, mirrored band.
void Effect_44::compose(Stack& s)
{
    const double radius = 0.225 * s.w;

    s.source().saturation(0.3).tint(black, 0.3);
    s.copy().shift(-s.w / 4, 0).saturation(0.2).tint(black, 0.3).mask(s.leftHalf());
    s.copy().mirrored().shift(s.w / 4, 0).saturation(0.2).tint(black, 0.3).mask(s.rightHalf());
    s.copy().saturation(1.2).mask(s.disc(0.275 * s.w, s.h / 2, radius));
    s.copy().mirrored().saturation(1.2).mask(s.disc(0.725 * s.w, s.h / 2, radius));
}

} // namespace zepta
