#include "effects/Effects.h"

namespace zepta {

// Pax: a peace sign that glows in blue and a chance colour.
void Effect_26::compose(Stack& s)
{
    const QRgb color = s.carriedColor();
    const Layer sign = s.artwork("shapePeace").stretch(0.8 * s.w, 0.8 * s.w).centred();

    s.copy().mirrored().grey();
    s.copy().grey().mask(s.rightHalf());
    s.copy().scaled(1.2).centredExactly().offset(ColorTransform::blue, 255).mask(sign);
    s.copy().scaled(1.1).centredExactly().colorize(color).blend(BlendMode::add).mask(sign);
    s.overlay(sign).alpha(0.2);
}

} // namespace zepta
