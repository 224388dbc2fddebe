#include "effects/Effects.h"
#include "effects/facets/Pyramid.h"

namespace zepta {

// A pale kite on a mirror image of the right half.
void Effect_4::compose(Stack& s)
{
    const auto kite = make<Pyramid>(0xFF0000, 0x00FF00, 0.8 * s.w, 0.8 * s.w, 1);
    s.place(kite).centred();

    s.source().mask(s.rightHalf());
    s.copy().mirrored().mask(s.leftHalf());
    s.copy().scaled(0.82).centred().saturation(0.3).exposure(1.1).mask(kite->left());
    s.copy().scaled(0.82).centred().saturation(0.3).tint(0x999999, 0.1).mask(kite->right());
}

} // namespace zepta
