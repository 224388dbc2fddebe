#include "effects/Effects.h"

namespace zepta {

// Junior: twelve soap bubbles, each reflecting the photo in its own way.
void Effect_20::compose(Stack& s)
{
    const Layer bubbles = s.artwork("Pattern20").fitHeight((s.isSquare() ? 0.85 : 0.9) * s.h).centred();
    // Reflected across its diagonal: from (x, y) the photo's top edge runs upwards and its left edge to the left.
    const auto reflected = [&](double x, double y) { return s.copy().upsideDown().rotated(-90).originAt(x, y); };

    s.copy();
    s.copy().turned().mask(bubbles[0]);
    reflected(s.isSquare() ? s.w : 1.75 * s.w, s.h / 2).mask(bubbles[1]);
    s.copy().upsideDown().shift(-s.w / 10, 0).mask(bubbles[2]);
    s.copy().turned().shift(0, -s.h / 5).mask(bubbles[3]);
    s.copy().mirrored().shift(-s.w / 6, 0).mask(bubbles[4]);
    s.copy().mirrored().mask(bubbles[5]);
    s.copy().mirrored().mask(bubbles[6]);
    s.copy().mirrored().shift(s.w / 6, 0).mask(bubbles[7]);
    s.copy().turned().mask(bubbles[8]);
    reflected(1.2 * s.w, s.h).mask(bubbles[9]);
    s.copy().turned().shift(-s.w / 3, 0).mask(bubbles[10]);
    reflected(s.w, s.h).mask(bubbles[11]);
}

} // namespace zepta
