/*
 * Builds a symmetrical picture from shifted copies of the photo, each cut to a half of the canvas
 * or to one named part of the mirror artwork.
 */
#include "effects/Effects.h"

namespace zepta {

// A looking glass in a double frame, on a grey, mirrored band.
void Effect_59::compose(Stack& s)
{
    const Layer glass = s.artwork("Mirror").fitHeight(0.85 * s.h).centred();
    const Layer middle = glass["middle"];
    // Functions rather than layers, because three steps per side each need a fresh copy to style
    // and mask. At a width of 400, the shifts are 100 to the left and 100 to the right.
    const auto left = [&] { return s.copy().shift(-s.w / 4, 0); };
    const auto right = [&] { return s.copy().mirrored().shift(s.w / 4, 0); };

    s.source().grey();
    left().grey().mask(s.leftHalf());
    right().grey().mask(s.rightHalf());
    left().grey().brightness(1.5).mask(glass["outside_left"]);
    right().grey().brightness(1.5).mask(glass["outside_right"]);
    left().contrast(1.3).mask(glass["inside_left"]);
    right().contrast(1.3).mask(glass["inside_right"]);
    s.copy().fitHeight(middle.height()).centredX().top(middle.bounds().top()).mask(middle);
}

} // namespace zepta
