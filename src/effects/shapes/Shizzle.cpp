#include "effects/Effects.h"

namespace zepta {

// Shizzle: strips of the photo, fresh from the shredder, on a larger grey copy.
void Effect_37::compose(Stack& s)
{
    const Layer strips = s.artwork("patternSchredder").stretch(s.w, 0.95 * s.h).centredY();

    s.copy().scaled(1.03).grey().contrast(1.5);
    s.source().mask(strips);
}

} // namespace zepta
