#include "effects/Effects.h"

namespace zepta {

// Nine concentric discs, each showing the photo smaller than the one around it.
void Effect_7::compose(Stack& s)
{
    s.source();
    for (int tenths = 9; tenths > 0; --tenths) {
        const double scale = tenths / 10.0;
        s.copy().scaled(scale).centred().mask(s.disc(s.w / 2, s.h / 2, scale * s.w / 2));
    }
}

} // namespace zepta
