#include "effects/Effects.h"

namespace zepta {

// Miami: two palms in a chance colour, standing on a mirror image.
void Effect_29::compose(Stack& s)
{
    const QRgb color = s.carriedColor();
    const auto palmAt = [&](double x) {
        return s.artwork("shapePalme").fitHeight(0.8 * s.h).centredOn({x, 0.6 * s.h});
    };
    const Layer left = palmAt(s.w / 4);
    const Layer right = palmAt(3 * s.w / 4);

    s.copy().shift(-s.w / 4, 0).mask(s.leftHalf());
    s.copy().mirrored().shift(s.w / 4, 0).mask(s.rightHalf());
    s.copy().mask(left);
    s.copy().mask(right);
    s.overlay(left).tint(color).blend(BlendMode::hardlight);
    s.overlay(right).tint(color).blend(BlendMode::hardlight);
}

} // namespace zepta
