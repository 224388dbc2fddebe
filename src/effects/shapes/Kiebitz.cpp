#include "effects/Effects.h"

namespace zepta {

// Kiebitz: a paper crane, folded from the colour photo, on a bright grey one.
void Effect_47::compose(Stack& s)
{
    const Layer bird = s.artwork("paperbird").fitWidth(0.95 * s.w).centred();

    s.source().grey().brightness(1.3).contrast(1.2);
    s.copy().shift(0, s.h / 14).brightness(0.7).mask(bird[0]);
    s.copy().mirrored().shift(s.w / 72, 0).mask(bird[1]);
    s.copy().shift(0, s.h / 5).mask(bird[2]);
    s.copy().turned().shift(0, s.h / 8).brightness(0.7).mask(bird[3]);
    s.copy().upsideDown().brightness(0.9).mask(bird[4]);
    s.copy().shift(0, s.h / 4).mask(bird[5]);
    s.copy().shift(s.w / 4, 0).brightness(0.7).mask(bird[6]);
    s.add(bird);
}

} // namespace zepta
