#include "effects/Effects.h"
#include "effects/unlisted/OpposedTriangles.h"
#include "platform/time/Random.h"
#include "settings/Config.h"

namespace zepta {

// Two opposed triangles, one inverting and one glowing in a chance colour.
void Effect_3::compose(Stack& s)
{
    const OpposedTriangles triangles(s);
    const QRgb color = s.random().pick(Config::EFFECT_3_COLORS_ARRAY);

    s.source().saturation(0.6);
    s.copy().mirrored().colorize(0xFCFF00, 0.6).blend(BlendMode::invert).mask(triangles.upright);
    s.copy().colorize(color).contrast(1.2).blend(BlendMode::add).mask(triangles.upturned);
}

} // namespace zepta
