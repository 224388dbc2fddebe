/*
 * Shifts and brightens copies of the photo behind six facets, over a ground whose right half
 * repeats the left in reverse.
 */
#include "effects/Effects.h"

namespace zepta {

// Crystal: a cut stone that refracts the photo, on its mirror image.
void Effect_32::compose(Stack& s)
{
    const Layer facets = s.artwork("patternCrystal").fitWidth(0.8 * s.w).centred();
    // On a canvas 800 high this is 20 pixels: facet 0 shows the photo 20 higher, facets 1 and 2
    // show it 20 lower.
    const double refraction = s.h / 40;

    s.source();
    s.copy().mirrored().mask(s.rightHalf());
    s.copy().shift(0, -refraction).mask(facets[0]);
    s.copy().shift(0, refraction).brightness(1.6).mask(facets[1]);
    s.copy().shift(0, refraction).mask(facets[2]);
    s.copy().mask(facets[3]);
    s.copy().brightness(0.7).mask(facets[4]);
    s.copy().brightness(1.6).mask(facets[5]);
    // Leaves just facets 0 and 2 to be darkened.
    const Layer shading = s.overlay(facets).hide({1, 3, 4, 5});
    shading[0].tint(black).alpha(0.05);
    shading[2].tint(black).alpha(0.1);
}

} // namespace zepta
