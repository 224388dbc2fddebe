#include "effects/Effects.h"

namespace zepta {

// Mellow: waves of soft colour on hard black and white.
void Effect_19::compose(Stack& s)
{
    const Layer waves = s.spacedRows(s.artwork("Wave").fitWidth(0.8 * s.w));

    s.copy().grey().contrast(5).brightness(0.5);
    s.copy().shift(s.w / 50, 0).saturation(0.8).mask(waves);
}

} // namespace zepta
