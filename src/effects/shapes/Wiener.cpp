/*
 * Fills the petals with photo views, adds the artwork, and finishes with a light overlay tinted
 * petal by petal.
 */
#include "effects/Effects.h"

namespace zepta {

// Wiener: four petals, lit crosswise in two chance colours.
void Effect_43::compose(Stack& s)
{
    const QRgb first = s.carriedColor(&EffectColorVO::myColor1);
    const QRgb second = s.carriedColor(&EffectColorVO::myColor2);
    const Layer petals = s.artwork("patternQuads").fitWidth(0.85 * s.w).centred();

    s.source().grey().contrast(1.3);
    s.copy().upsideDown().saturation(0.3).mask(petals["left_down"]);
    s.copy().mask(petals["left_up"]);
    s.copy().upsideDown().saturation(0.3).mask(petals["right_up"]);
    s.copy().mask(petals["right_down"]);
    s.add(petals);
    const Layer lights = s.overlay(petals).blend(BlendMode::add);
    // The first colour goes to the diagonal pair that shows the photo in full colour, the second
    // to the pale, upside-down pair.
    lights["left_up"].tint(first);
    lights["right_down"].tint(first);
    lights["right_up"].tint(second);
    lights["left_down"].tint(second);
}

} // namespace zepta
