/*
 * Fills each of the rune's ten parts with its own variant of the photo, then shades eight of them
 * with overlays. The parts are addressed by index, so the code depends on their order in the
 * drawing.
 */
#include "effects/Effects.h"

namespace zepta {

// Berserker: a carved rune with lit faces, shaded sides and a shadow, on a dimmed photo.
void Effect_52::compose(Stack& s)
{
    // On a tall canvas the width decides, unless the rune would then exceed the canvas height, to
    // which it is cut back.
    Layer rune = s.artwork("Ruhne");
    if (s.h > s.w)
        rune.fitWidth(0.9 * s.w).fitHeight(std::min(rune.height(), s.h));
    else
        rune.fitHeight(0.9 * s.h);
    rune.centred();

    s.source().saturation(0.3).tint(black, 0.3);
    s.copy().mirrored().mask(rune[0]);
    s.copy().shift(0, 0.2 * s.h).tint(black).alpha(0.2).mask(rune[1]);
    s.copy().shift(0, -0.25 * s.h).contrast(1.2).mask(rune[2]);
    s.copy().upsideDown().grey().mask(rune[3]);
    s.copy().mirrored().mask(rune[4]);
    s.copy().contrast(1.2).mask(rune[5]);
    s.copy().upsideDown().grey().mask(rune[6]);
    s.copy().mirrored().shift(0, -0.25 * s.h).mask(rune[7]);
    s.copy().shift(0, 0.2 * s.h).tint(black).alpha(0.2).mask(rune[8]);
    s.copy().mirrored().contrast(1.2).mask(rune[9]);
    // What stays visible here is 0, 4 and 7; the next overlay lightens 2, 5 and 9, and the last
    // darkens 3 and 6. Parts 1 and 8 are already black copies and get no overlay.
    s.overlay(rune).hide({1, 2, 3, 5, 6, 8, 9}).tint(black).alpha(0.4);
    s.overlay(rune).hide({0, 1, 3, 4, 6, 7, 8}).tint(white).alpha(0.2);
    s.overlay(rune).hide({0, 1, 2, 4, 5, 7, 8, 9}).tint(black).alpha(0.6);
}

} // namespace zepta
