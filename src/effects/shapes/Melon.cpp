#include "effects/Effects.h"

namespace zepta {

// Melon: a wedge of melon, its flesh in a chance colour, on a grey mirror image.
void Effect_28::compose(Stack& s)
{
    const QRgb color = s.carriedColor();
    const Layer melon = s.artwork("shapeMelon").fitHeight(0.65 * s.h).centred();

    s.copy().shift(-s.w / 2, 0).grey();
    s.copy().mirrored().shift(s.w / 2, 0).grey().mask(s.rightHalf());
    s.copy().scaled(0.7).centredExactly().saturation(1.5).contrast(1.4).mask(melon);
    s.overlay(melon).tintEach(color)["background"].blend(BlendMode::lighten);
    s.overlay(melon).hide({"dots"}).tint(color).alpha(0.2);
    s.overlay(melon).hide({"background"}).alpha(0.8);
}

} // namespace zepta
