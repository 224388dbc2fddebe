#include "effects/Effects.h"

namespace zepta {

// Tiles of a slightly enlarged view.
void Effect_45::compose(Stack& s)
{
    const Layer tile = s.artwork("Squares4").fitWidth(s.w);
    const auto tiles = [&] {
        return s.column(std::ceil(s.h / tile.height()), tile.height(), {tile}).stretch(s.w, s.h);
    };

    s.source();
    s.copy().scaled(1.07).mask(tiles());
    s.add(tiles()).alpha(0.1);
}

} // namespace zepta
