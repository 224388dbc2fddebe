#include "effects/Effects.h"

namespace zepta {

// Upright stripes of the mirror image.
void Effect_49::compose(Stack& s)
{
    constexpr int bands = 13;
    std::vector<Layer> stripes;
    for (int band = 0; band < bands; band += 2)
        stripes.push_back(s.box(band * s.w / bands, 0, s.w / bands, s.h));

    s.source();
    s.copy().mirrored().saturation(0.75).mask(s.group(stripes));
}

} // namespace zepta
