#include "effects/Effects.h"

namespace zepta {

// Cancan: rows of moons, each holding the whole photo, on a grey mirror image.
void Effect_58::compose(Stack& s)
{
    constexpr int moonsInRow = 3;
    const Layer moons = s.artwork("Moons").fitWidth(s.w);
    const double pitch = moons.height();
    const Layer rows = s.column(std::floor(s.h / pitch), pitch, {moons}).stretch(s.w, s.h);

    s.source().grey();
    s.copy().mirrored().grey().mask(s.leftHalf());
    for (int i = 0; const Layer& row : rows.children()) {
        for (int j = 0; j < moonsInRow; ++j) {
            Layer view = s.copy().fitWidth(s.w / moonsInRow).at(j * s.w / moonsInRow, i * pitch);
            if (i % 2 == 1)
                view.mirrored();
            view.grey().contrast(1.2).mask(row[j]);
        }
        ++i;
    }
    s.add(rows);
}

} // namespace zepta
