#include "effects/Effects.h"
#include "effects/facets/Sandwatch.h"

namespace zepta {

// An hourglass window on the darkened mirror image.
void Effect_9::compose(Stack& s)
{
    const auto hourglass = make<Sandwatch>(s.w, s.h, 1);

    s.source().saturation(0.3).tint(black, 0.3);
    s.copy().mirrored().mask(hourglass);
    s.add(s.group({s.copy(), s.copy().mirrored().brightness(0.8).mask(hourglass)})).mask(s.frame());
}

} // namespace zepta
