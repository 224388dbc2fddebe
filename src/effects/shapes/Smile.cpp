#include "effects/Effects.h"

namespace zepta {

// Smile: a smiley that magnifies the grey photo and lights it in a chance colour.
void Effect_27::compose(Stack& s)
{
    const QRgb color = s.carriedColor();
    const Layer smiley = s.artwork("shapeSmile").stretch(0.8 * s.w, 0.8 * s.w).centred();

    s.copy().grey();
    s.copy().scaled(1.2).centredExactly().grey().mask(smiley);
    s.overlay(smiley).tintEach(color)["face"].alpha(0.8).blend(BlendMode::add);
    s.overlay(smiley).hide({"face"});
}

} // namespace zepta
