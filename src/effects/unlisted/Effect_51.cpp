/*
 * Fills six ring parts with grey views that differ in scale, flip and brightness.
 */
#include "effects/Effects.h"

namespace zepta {

// A grey target of split rings.
void Effect_51::compose(Stack& s)
{
    const Layer rings = s.artwork("Bullseye_2").fitWidth(0.8 * s.w).centred();

    s.source().grey();
    // Parts n and n + 3 contrast in flip and brightness: 0 is bright and 3 dark, but 2 is dark and
    // 5 bright.
    s.copy().mirrored().grey().brightness(1.2).mask(rings[0]);
    s.copy().scaled(0.5).centred().grey().brightness(1.2).mask(rings[1]);
    s.copy().grey().brightness(0.8).mask(rings[3]);
    s.copy().scaled(0.5).mirrored().centred().grey().brightness(0.7).mask(rings[4]);
    s.copy().scaled(0.4).centred().grey().brightness(0.8).mask(rings[2]);
    s.copy().scaled(0.4).mirrored().centredExactly().centredY().grey().brightness(1.2).mask(rings[5]);
}

} // namespace zepta
