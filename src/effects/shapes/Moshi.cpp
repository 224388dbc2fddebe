#include "effects/Effects.h"

namespace zepta {

// Moshi: a volcano in colour, between a sun and a reflection in negative.
void Effect_24::compose(Stack& s)
{
    const Layer volcano = s.artwork("shapeVulkan").stretch(s.w, s.h / 2).originAt(s.w / 2, s.h / 2);
    const auto sun = [&] { return s.disc(s.w / 2, s.h / 4, s.w / 8); };

    s.copy().grey().contrast(1.1);
    s.copy().grey().contrast(0.7).mask(volcano["bottom"]);
    s.copy().scaled(1.05).centred().contrast(1.5).mask(volcano["top"]);
    s.add(volcano);
    s.overlay(volcano).hide({"top"})["bottom"].blend(BlendMode::invert);
    s.copy().grey().mask(sun());
    s.add(sun()).alpha(0.8).blend(BlendMode::invert);
}

} // namespace zepta
