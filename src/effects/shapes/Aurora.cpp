/*
 * Places the ocean at the bottom and the sun above it, then uses both drawings twice: as masks for
 * grey copies of the photo, and as tinted overlays on top of those copies.
 */
#include "effects/Effects.h"

namespace zepta {

// Aurora: a sun washed in a chance colour, over grey waves.
void Effect_42::compose(Stack& s)
{
    const QRgb color = s.carriedColor();
    const double margin = s.w / 10;
    Layer ocean = s.artwork("patternSunsetOcean").fitWidth(0.8 * s.w);
    ocean.at(margin, s.h - ocean.height() - margin);
    // On a square of 1000 with an ocean 300 high, the sun gets 1000 - 300 - 300 = 400, which
    // leaves a margin of 100 above it, below it and under the ocean.
    Layer sun = s.artwork("patternSunsetSun");
    if (s.isSquare())
        sun.fitHeight(s.h - ocean.height() - 3 * margin).centredExactly().top(margin);
    else
        sun.fitWidth(0.6 * s.w).centredExactly().top(1.5 * margin);

    s.source().saturation(0.8).contrast(1.1);
    // Moved down to the sun's top, so the sun shows the photo from its upper edge on.
    s.copy().top(sun.bounds().top()).grey().contrast(2).brightness(1.3).mask(sun);
    s.copy().upsideDown().grey().contrast(2).mask(ocean);
    s.overlay(sun).tint(color, 0.7).brightness(1.4).blend(BlendMode::multiply);
    s.overlay(sun).tint(color, 0.7).brightness(1.4).alpha(0.3);
    s.overlay(ocean).tint(white).alpha(0.35);
}

} // namespace zepta
