#include "effects/Effects.h"
#include "effects/facets/Pyramid.h"

namespace zepta {

// Space: a kite of two smaller views on a dimmed mirror image.
void Effect_5::compose(Stack& s)
{
    const double scale = s.isSquare() ? 0.9 : 0.82;
    const auto kite = make<Pyramid>(0xFF0000, 0x00FF00, 0.8 * s.w, 0.8 * s.w, 1);
    s.place(kite).centred();

    s.source().saturation(0.3).tint(black, 0.3).mask(s.leftHalf());
    s.copy().mirrored().saturation(0.3).tint(black, 0.3).mask(s.rightHalf());
    s.copy().scaled(scale).centred().tint(black, 0.4).mask(kite->right());
    s.copy().scaled(scale).mirrored().centred().mask(kite->left());
}

} // namespace zepta
