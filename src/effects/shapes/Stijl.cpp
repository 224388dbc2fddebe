#include "effects/Effects.h"

namespace zepta {

// Stijl: a balancing act of grey forms, mirrored and tilted, on a shaded poster.
void Effect_48::compose(Stack& s)
{
    const Layer forms = s.artwork("messyItem").fitHeight(0.95 * s.h).centred();

    s.source();
    s.copy().mirrored().mask(forms[0]);
    s.copy().at(s.w / 4, 0).rotated(20).grey().mask(forms[1]);
    s.copy().at(-s.w / 3, 0.35 * s.h).rotated(-30).grey().brightness(1.2).mask(forms[2]);
    s.copy().mirrored().grey().mask(forms[3]);
    s.overlay(forms).hide({1, 2, 3}).tint(black).alpha(0.2);
}

} // namespace zepta
