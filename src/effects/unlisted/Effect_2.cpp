#include "effects/Effects.h"
#include "effects/unlisted/OpposedTriangles.h"

namespace zepta {

// Two opposed triangles, one darkening and one lightening.
void Effect_2::compose(Stack& s)
{
    const OpposedTriangles triangles(s);

    s.source().saturation(0.6);
    s.copy().saturation(0.1).blend(BlendMode::multiply).mask(triangles.upright);
    s.copy().mirrored().hue(180).grey().contrast(1.2).blend(BlendMode::add).mask(triangles.upturned);
}

} // namespace zepta
