#include "effects/Effects.h"

namespace zepta {

// Loop: the grey photo within itself three times over, and an infinity sign in negative.
void Effect_35::compose(Stack& s)
{
    const auto frame = [&](double width, double height) { return s.box(0, 0, width * s.w, height * s.h).centred(); };
    const Layer sign = s.artwork("patternInfinity").fitWidth(0.52 * s.w).centred();

    s.source().grey().contrast(0.4);
    s.copy().scaled(0.95).centredExactly().grey().contrast(0.75).mask(frame(0.9, 0.9));
    s.add(frame(0.9, 0.9)).alpha(0.12);
    s.copy().scaled(0.8).centredExactly().grey().mask(frame(0.75, 0.77));
    s.add(frame(0.75, 0.77)).alpha(0.08);
    s.copy().scaled(0.65).centredExactly().grey().contrast(1.25).mask(frame(0.6, 0.65));
    s.copy().blend(BlendMode::invert).mask(sign);
}

} // namespace zepta
