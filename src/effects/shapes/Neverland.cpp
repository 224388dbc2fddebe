#include "effects/Effects.h"

namespace zepta {

// Neverland: the strata of a mountain, in which earth and sky change places.
void Effect_14::compose(Stack& s)
{
    const Layer strata = s.artwork("StrataPattern").stretch(s.w, s.h);

    s.source();
    s.copy().mask(strata[0]);
    s.copy().mask(strata[1]);
    s.copy().mirrored().mask(strata[2]);
    s.copy().upsideDown().mask(strata[3]);
    s.copy().upsideDown().mask(strata[4]);
    s.copy().turned().mask(strata[5]);
    s.copy().mask(strata[6]);
}

} // namespace zepta
