/*
 * Takes its measures from the placed house artwork, so the views and the ground move with it.
 */
#include "effects/Effects.h"

namespace zepta {

// A house with a grey roof, on grey ground.
void Effect_54::compose(Stack& s)
{
    const Layer house = s.artwork("House").fitHeight(0.75 * s.h).centred();
    const double x = house.bounds().left(), y = house.bounds().top();
    // The ground begins below the stacked heights of parts 0 and 3.
    const double ground = y + house[0].height() + house[3].height();
    const QPointF wall = house[1].bounds().topLeft() - QPointF(x, y);
    // With a height of 1000 the copy starts 175 above the top of part 1, a quarter of its own 700.
    const auto upright = [&] { return s.copy().scaled(0.7).at(x, y + wall.y() - 0.175 * s.h).saturation(1.2); };
    const auto upturned = [&] {
        return s.copy().scaled(0.7).upsideDown().at(x, 2 * y + wall.x() + wall.y() - 0.285 * s.h);
    };

    s.source();
    s.copy().upsideDown().grey().contrast(1.2).mask(s.box(0, ground, s.w, s.h - ground));
    s.copy().scaled(0.8).upsideDown().centredX().top(y - s.h / 20).grey().contrast(1.2).mask(house[0]);
    upright().mask(house[1]);
    upturned().mask(house[2]);
    upturned().mask(house[3]);
    upright().mask(house[4]);
}

} // namespace zepta
