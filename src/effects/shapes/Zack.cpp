/*
 * Stacks three bands of one zigzag artwork, fills their five parts with views of the photo, and
 * then shades two parts of each.
 */
#include "effects/Effects.h"

namespace zepta {

// Zack: two ribbons that zigzag down the photo, changing from shade to light at every band.
void Effect_31::compose(Stack& s)
{
    const Layer bend = s.artwork("patternZigZag").stretch(s.w, s.h / 3);
    const std::vector<Layer> bands = s.column(3, s.h / 3, {bend}).children();
    // The view is passed as a function because parts 1 and 3 each need a new copy to shift and
    // mask.
    const auto fill = [&](const Layer& band, const auto& view) {
        s.copy().mask(band[0]);
        view().shift(-s.w / 4, 0).mask(band[1]);
        s.copy().mask(band[2]);
        view().mirrored().shift(s.w / 4, 0).mask(band[3]);
        s.copy().mask(band[4]);
    };
    const auto shade = [&](const Layer& band, int dark, int light) {
        // Parts 0, 2 and 4 show the plain photo and stay unshaded.
        const Layer shading = s.overlay(band).hide({0, 2, 4});
        shading[dark].colorize(black).alpha(0.25);
        shading[light].colorize(white).alpha(0.25).blend(BlendMode::add);
    };

    s.source();
    fill(bands[0], [&] { return s.copy().upsideDown(); });
    fill(bands[1], [&] { return s.copy().shift(0, s.h / 10); });
    fill(bands[2], [&] { return s.copy().upsideDown(); });
    shade(bands[0], 1, 3);
    // The middle band swaps the roles: part 3 is dark here, part 1 in its neighbours.
    shade(bands[1], 3, 1);
    shade(bands[2], 1, 3);
}

} // namespace zepta
