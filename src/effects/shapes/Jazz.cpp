#include "effects/Effects.h"

namespace zepta {

// Jazz: a grey target whose rings show the photo at full, half and quarter size.
void Effect_50::compose(Stack& s)
{
    const Layer rings = s.artwork("Bullseye").fitWidth(0.8 * s.w).centred();

    s.source();
    s.copy().mirrored().grey().brightness(1.2).mask(rings[0]);
    s.copy().grey().brightness(0.8).mask(rings[3]);
    s.copy().scaled(0.5).centred().grey().brightness(0.7).mask(rings[4]);
    s.copy().scaled(0.25).centred().grey().brightness(1.2).mask(rings[2]);
    s.copy().scaled(0.5).mirrored().left(s.w / 2 - rings[1].width()).centredY().grey().brightness(1.2).mask(rings[1]);
}

} // namespace zepta
