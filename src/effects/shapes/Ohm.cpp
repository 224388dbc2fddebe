#include "effects/Effects.h"

namespace zepta {

// Ohm: a box with a hole, its sides grey, its lid upside down and the photo small in the middle.
void Effect_46::compose(Stack& s)
{
    Layer box = s.artwork("HoleBox");
    // The small photo follows the width of the canvas alone, so the hole is measured before it is stretched.
    const double holeHeight = box.fitWidth(s.w)["center"].height();
    box.stretch(s.w, s.h);

    s.source();
    s.copy().upsideDown().mask(box["top"]);
    s.copy().mask(box["bottom"]);
    s.copy().grey().contrast(1.2).mask(box["left"]);
    s.copy().grey().contrast(1.2).mask(box["right"]);
    s.copy().fitHeight(holeHeight).centredExactly().saturation(1.1).mask(box["center"]);
    s.overlay(box).hide({"center", "bottom", "left", "right"})["top"].tint(black).alpha(0.2);
}

} // namespace zepta
