#include "effects/Effects.h"

namespace zepta {

// Rows of bright dots on a larger, harder copy.
void Effect_38::compose(Stack& s)
{
    const Layer dots = s.spacedRows(s.artwork("patternDots").fitWidth(0.9 * s.w));

    s.copy().scaled(1.03).contrast(1.5);
    s.source().brightness(1.2).mask(dots);
}

} // namespace zepta
