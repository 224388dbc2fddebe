#include "effects/Effects.h"

namespace zepta {

// Drift: a look into a box, on whose walls the photo drifts outwards.
void Effect_18::compose(Stack& s)
{
    const Layer box = s.artwork("Box3D").stretch(s.w, s.h);
    const double zoom = s.isSquare() ? 1.2 : 1;
    const double across = s.isSquare() ? -s.h / 8 : 0;

    s.source();
    s.copy().scaled(0.9).centred().mask(box["middle"]);
    s.copy().scaled(zoom).at(across, -s.h / 6).saturation(0.2).mask(box["top"]);
    s.copy().scaled(zoom).at(across, s.h / 6).saturation(0.2).mask(box["bottom"]);
    s.copy().scaled(zoom).at(-s.w / 6, across).brightness(0.5).mask(box["left"]);
    s.copy().scaled(zoom).at(s.w / 6, across).brightness(0.5).mask(box["right"]);
    s.add(box);
    s.whole().contrast(1.2);
}

} // namespace zepta
