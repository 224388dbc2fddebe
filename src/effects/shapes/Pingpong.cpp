#include "effects/Effects.h"

namespace zepta {

// Pingpong: two grey discs of the upright photo on the photo upside down.
void Effect_22::compose(Stack& s)
{
    const double radius = s.h / 4.5;
    const double offset = radius - 1; // the discs overlap by two pixels, whatever the size of the render

    s.source().upsideDown();
    s.copy().grey().contrast(1.1).mask(s.disc(s.w / 2, s.h / 2 - offset, radius));
    s.copy().grey().contrast(1.1).mask(s.disc(s.w / 2, s.h / 2 + offset, radius));
}

} // namespace zepta
