/*
 * Veils the photo with a pale mosaic, then lays ever smaller triangles on it, each showing a
 * mirrored view, and finally crops the stack to the frame.
 */
#include "effects/Effects.h"
#include "effects/facets/Triangle.h"
#include "effects/facets/Triangulator.h"
#include "platform/time/Random.h"
#include "settings/Config.h"

namespace zepta {

// Three nested triangles on a mosaic of small ones.
void Effect_1::compose(Stack& s)
{
    constexpr int columns = 10;
    const double unit = s.w / columns;
    const QRgb color = s.random().pick(Config::QZ_COLORS_ARRAY);
    // Side and top count in tenths of the width: on a canvas 1000 wide, triangle(4.5, 4) is 450
    // wide and starts at 400.
    const auto triangle = [&](double side, double top) {
        return s.place(make<Triangle>(0xFF0000, side * unit, side * unit, 1)).centredX().top(top * unit);
    };

    s.source();
    s.copy().scaled(1.1).centredExactly().saturation(0.2).tint(white, 0.2).mask(make<Triangulator>(s.w, s.h, columns));
    s.copy().mirrored().shift(0.1 * s.w, 0).saturation(0.2).tint(white, 0.2).mask(triangle(6, 3));
    s.copy().scaled(0.8).mirrored().centred().colorize(color).mask(triangle(4.5, 4));
    s.copy().scaled(0.3).mirrored().centred().mask(triangle(3, 5));
    s.whole().mask(s.add(s.frame()));
}

} // namespace zepta
