/*
 * Puts the right half of the photo and its mirror image, both grey, over a plain copy, then stacks
 * the same box artwork at several places.
 */
#include "effects/Effects.h"

namespace zepta {

// Moment: four boxes of colour among their grey echoes.
void Effect_23::compose(Stack& s)
{
    // Every call makes a new instance, because masks and tinted layers each need their own.
    const auto boxesAt = [&](double x) { return s.artwork("patternFourBoxes").stretch(s.w, s.w).originAt(x, s.h / 2); };
    const Layer tallBoxes = s.artwork("patternFourBoxes").fitHeight(s.h).originAt(s.w / 2, s.h / 2);

    s.copy();
    s.copy().shift(-s.w / 2, 0).grey().contrast(1.5).mask(s.leftHalf());
    s.copy().mirrored().shift(s.w / 2, 0).grey().contrast(1.5).mask(s.rightHalf());
    s.copy().scaled(1.1).centred().grey().contrast(0.5).mask(tallBoxes);
    s.copy().grey().contrast(1.2).mask(boxesAt(s.w / 2)[3]);
    s.add(boxesAt(0)).colorize(0x111111).alpha(0.3).blend(BlendMode::hardlight);
    s.add(boxesAt(s.w)).colorize(white).alpha(0.3).blend(BlendMode::add);
    s.copy().saturation(1.5).mask(boxesAt(s.w / 2));
    // Boxes placed at 0 and s.w can reach past the canvas, so the crop comes last.
    s.whole().mask(s.frame());
}

} // namespace zepta
