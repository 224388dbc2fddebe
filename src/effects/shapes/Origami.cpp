/*
 * Builds a mirrored ground from four quarters, gives each of the twelve facets a slightly
 * different view, and shades the facets last.
 */
#include "effects/Effects.h"

namespace zepta {

// Origami: the photo folded into a paper windmill, on a fourfold mirror of its lower left quarter.
void Effect_33::compose(Stack& s)
{
    const Layer facets = s.artwork("patternOregami").stretch(0.95 * s.w, 0.95 * s.h).centred();
    const double x = s.w / 2;
    const double y = s.h / 2;

    s.source().grey();
    // Half the height is the shift in all four quarters. With a height of 1000, moving up by 500
    // brings rows 500 to 1000 into the upper half, and the flipped copies continue them below.
    s.copy().upsideDown().shift(0, y).contrast(0.8).mask(s.quarter(0, 1));
    s.copy().turned().shift(0, y).contrast(0.8).mask(s.quarter(1, 1));
    s.copy().shift(0, -y).contrast(0.8).mask(s.quarter(0, 0));
    s.copy().mirrored().shift(0, -y).contrast(0.8).mask(s.quarter(1, 0));
    // Angles, pivots and scales differ from facet to facet, so the picture breaks at the folds.
    s.copy().rotatedAbout(x, y, 5).mask(facets[0]);
    s.copy().rotatedAbout(x + s.w / 50, y, 7).mask(facets[1]);
    s.copy().rotatedAbout(x, y + s.h / 50, 15).mask(facets[2]);
    s.copy().scaled(1.1).centredExactly().mask(facets[3]);
    s.copy().rotatedAbout(x, y, -5).mask(facets[4]);
    s.copy().scaled(0.95).rotatedAbout(x, y, 3).mask(facets[5]);
    s.copy().rotatedAbout(x, y, -5).mask(facets[6]);
    s.copy().scaled(1.1).rotatedAbout(x, y, 5).mask(facets[7]);
    s.copy().rotatedAbout(x - s.w / 50, y, 2).mask(facets[8]);
    s.copy().rotatedAbout(x - s.w / 50, y, -10).mask(facets[9]);
    s.copy().scaled(1.1).rotatedAbout(x, y, -5).mask(facets[10]);
    s.copy().rotatedAbout(x, y, -5).mask(facets[11]);
    // The facets go in threes: 0 is darkened, 1 is hidden here and keeps its plain view, 2 is
    // lightened, and so on to 11.
    const Layer shading = s.overlay(facets).hide({1, 4, 7, 10});
    for (const int shaded : {0, 3, 6, 9})
        shading[shaded].tint(black).alpha(0.2);
    for (const int lit : {2, 5, 8, 11})
        shading[lit].tint(white).alpha(0.2).blend(BlendMode::add);
}

} // namespace zepta
