#include "effects/Effects.h"
#include "platform/time/Random.h"

namespace zepta {

// A print that leans to one side or the other, struck through with a broad pen.
void Effect_17::compose(Stack& s)
{
    const double lean = s.random().below(2) == 0 ? -2 : 2;
    const Layer strokes = s.artwork("Stroke").fitWidth(0.7 * s.w).centred();

    s.source().grey().brightness(0.8);
    s.copy().scaled(0.93).rotatedAbout(s.w / 2, s.h / 2, lean);
    s.add(strokes);
    s.copy().shift(-s.w / 20, 0).grey().mask(s.twin(strokes).shift(0, s.h / 60));
}

} // namespace zepta
