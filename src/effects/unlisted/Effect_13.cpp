/*
 * Masks copies with the first five strata and lays the artwork itself over them.
 */
#include "effects/Effects.h"

namespace zepta {

// The strata of Neverland, darker and partly veiled.
void Effect_13::compose(Stack& s)
{
    const Layer strata = s.artwork("StrataPattern").stretch(s.w, s.h);

    s.copy();
    s.copy().mirrored().blend(BlendMode::multiply).mask(strata[0]);
    s.copy().upsideDown().mask(strata[1]);
    // Nine tenths in size and moved by one tenth, the copy still reaches the right and bottom
    // edges.
    s.copy().scaled(0.9).turned().at(0.1 * s.w, 0.1 * s.h).grey().mask(strata[2]);
    s.copy().brightness(1.4).blend(BlendMode::multiply).mask(strata[3]);
    s.copy().mirrored().blend(BlendMode::multiply).mask(strata[4]);
    s.add(strata);
}

} // namespace zepta
