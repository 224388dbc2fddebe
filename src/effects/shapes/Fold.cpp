#include "effects/Effects.h"

namespace zepta {

// Fold: the top left quarter folded out four ways, in a pale frame.
void Effect_8::compose(Stack& s)
{
    const double inset = (s.isSquare() ? 0.165 : 0.1) * s.h;
    const Layer window = s.box(0, 0, std::max(s.w - inset, 0.0), s.h - inset).centred();

    s.source().saturation(0.2);
    const Layer quarters = s.group({
        s.copy(),
        s.copy().mirrored().mask(s.quarter(1, 0)),
        s.copy().upsideDown().mask(s.quarter(0, 1)),
        s.copy().turned().mask(s.quarter(1, 1)),
    });
    s.add(quarters).saturation(1.2).mask(window);
}

} // namespace zepta
