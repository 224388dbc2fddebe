#include "effects/Effects.h"

namespace zepta {

// Laurie: a grey disc on a dark plate, in a frame of colour.
void Effect_16::compose(Stack& s)
{
    const double share = s.isSquare() ? 0.89 : 0.92;
    const Layer plate = s.frame().scaled(share).centred();
    const Layer disc = s.disc(s.w / 2, s.h / 2, (s.isSquare() ? 0.35 : 0.385) * s.w);

    s.source();
    s.copy().grey().brightness(0.6).colorize(white).mask(plate);
    s.copy().scaled(0.93).centredY().shift(s.w / 20, s.h / 40).grey().mask(disc);
}

} // namespace zepta
