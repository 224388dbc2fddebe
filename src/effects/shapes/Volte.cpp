#include "effects/Effects.h"

namespace zepta {

// Volte: four boxes, each turning the photo a quarter further.
void Effect_34::compose(Stack& s)
{
    const double x = s.w / 2;
    const double y = s.h / 2;
    const double reach = s.h / 20;
    const Layer boxes = s.artwork("patternFourBoxes").stretch(s.w, s.w).originAt(x, y);

    s.source().saturation(0.8).brightness(0.8);
    s.copy().shift(0, -reach).mask(boxes[0]);
    s.copy().rotatedAbout(x + reach, y, 90).mask(boxes[1]);
    s.copy().rotatedAbout(x, y + reach, 180).mask(boxes[2]);
    s.copy().rotatedAbout(x - reach, y, -90).mask(boxes[3]);
}

} // namespace zepta
