/*
 * Gives each part of the face its own flip and colour treatment over a plain copy.
 */
#include "effects/Effects.h"

namespace zepta {

// A laughing face cut from flipped copies.
void Effect_21::compose(Stack& s)
{
    const Layer face = s.artwork("smiley01").fitWidth(0.85 * s.w).centred();

    s.copy();
    s.copy().mirrored().saturation(2).mask(face["bg"]);
    // Left eye and upper mouth are upside down, while right eye and lower mouth are turned.
    s.copy().upsideDown().grey().mask(face["eye_left"]);
    s.copy().turned().grey().mask(face["eye_right"]);
    s.copy().upsideDown().contrast(2).mask(face["mouth_top"]);
    s.copy().turned().contrast(1.5).mask(face["mouth_bottom"]);
}

} // namespace zepta
