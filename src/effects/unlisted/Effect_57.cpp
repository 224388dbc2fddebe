/*
 * Builds the pile twice, once as masks for the mirrored photo and once as a translucent drawing on
 * top.
 */
#include "effects/Effects.h"

namespace zepta {

// A pile of hot dogs on a grey photo.
void Effect_57::compose(Stack& s)
{
    const Layer hotDog = s.artwork("HotDog").fitWidth(0.9 * s.w);
    // Rounding down keeps whole rows only: 1000 over 300 gives three.
    const auto pile = [&] { return s.column(std::floor(s.h / hotDog.height()), hotDog.height(), {hotDog}).centred(); };
    const std::vector<Layer> windows = pile().children();

    s.source().grey();
    for (const char* part : {"brot", "wurst"}) {
        for (const Layer& row : windows)
            s.copy().mirrored().mask(row[part]);
    }
    for (const Layer& row : s.add(pile()).children()) {
        row["brot"].alpha(0.6);
        row["wurst"].alpha(0.6);
    }
}

} // namespace zepta
