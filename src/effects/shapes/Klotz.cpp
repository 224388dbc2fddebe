/*
 * Fills the left half of the canvas with the photo and the right half with its mirror image, then
 * gives each face of the two cubes its own scaled copy, with the cube artwork over them.
 */
#include "effects/Effects.h"

namespace zepta {

// Klotz: two stacked cubes on a mirror image.
void Effect_15::compose(Stack& s)
{
    const auto die = [&](double middle) {
        // The zero is only a placeholder, since centredX settles the horizontal place afterwards.
        return s.artwork("Dice").fitWidth((s.isSquare() ? 0.43 : 0.5) * s.w).centredOn({0, middle}).centredX();
    };
    const Layer upper = die(s.h / 3);
    const Layer lower = die(2 * s.h / 3);

    s.copy().mask(s.leftHalf());
    s.copy().mirrored().mask(s.rightHalf());
    s.copy().scaled(0.5).centredX().mask(upper[0]);
    s.copy().scaled(0.7).upsideDown().mask(upper[1]);
    s.copy().scaled(0.7).turned().left(0.3 * s.w).brightness(0.6).mask(upper[2]);
    s.copy().scaled(0.5).mirrored().centredX().top(0.325 * s.h).mask(lower[0]);
    s.copy().scaled(0.7).mirrored().at(0.09 * s.w, 0.385 * s.h).mask(lower[1]);
    s.copy().scaled(0.7).at(0.21 * s.w, 0.385 * s.h).brightness(0.6).mask(lower[2]);
    s.add(upper);
    s.add(lower);
}

} // namespace zepta
