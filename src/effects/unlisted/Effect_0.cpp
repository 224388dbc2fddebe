#include "effects/Effects.h"

namespace zepta {

// Six views in a hexagon on a mirror image. The offsets are pixels, whatever the size of the canvas.
void Effect_0::compose(Stack& s)
{
    const Layer hexagon = s.artwork("Hexagon").fitWidth(0.8 * s.w).centred();

    s.source().mirrored();
    s.copy().mask(s.leftHalf());
    s.copy().scaled(0.8).mirrored().at(0.1 * s.w, 70).mask(hexagon[0]);
    s.copy().scaled(0.4).centred().shift(95, -80).mask(hexagon[1]);
    s.copy().scaled(0.65).left(0.35 * s.w + 60).centredY().mask(hexagon[2]);
    s.copy().scaled(0.4).upsideDown().centredX().top(0.6 * s.h - 100).mask(hexagon[3]);
    s.copy().scaled(0.7).centredY().shift(0, 80).mask(hexagon[4]);
    s.copy().scaled(0.5).centredY().shift(0, -40).mask(hexagon[5]);
    s.add(hexagon);
}

} // namespace zepta
