#include "effects/Effects.h"

namespace zepta {

// Spring: a grey leaf, light on the left and dark on the right, on a mirror image.
void Effect_60::compose(Stack& s)
{
    const Layer leaf = s.artwork("Leaf").fitHeight(0.9 * s.h).centred();
    const Layer left = leaf["left"], right = leaf["right"], middle = leaf["middle"];
    const double top = leaf.bounds().top();

    s.source().brightness(1.15);
    s.copy().mirrored().mask(s.rightHalf());
    s.copy().fitHeight(left.height()).mirrored().centredX().top(top).grey().brightness(1.15).mask(left);
    s.copy().fitHeight(right.height()).centredExactly().top(top).grey().brightness(0.9).mask(right);
    s.overlay(leaf).hide({"right", "middle"}).tint(white).alpha(0.25);
    s.overlay(leaf).hide({"left", "middle"}).tint(black).alpha(0.25);
    s.copy().fitHeight(middle.height()).centredExactly().top(middle.bounds().top()).grey().contrast(1.3).mask(middle);
}

} // namespace zepta
