/*
 * Shifts every view by half the width before masking, so that an outer edge of the photo lies on
 * the vertical middle line.
 */
#include "effects/Effects.h"
#include "effects/facets/TrianglePattern2.h"

namespace zepta {

// A kaleidoscope of eight wedges, fed from the edges of the photo.
void Effect_30::compose(Stack& s)
{
    const auto wedges = make<TrianglePattern2>(0xFF0000, 0x00FF00, 0x0000FF, 0xF0000F, s.w, s.h, 1);
    const double left = -s.w / 2;
    const double right = s.w / 2;

    s.add(s.frame(white));
    // At a width of 1000, canvas column 500 shows column 1000 of the mirrored copy, which is the
    // left edge of the photo.
    s.copy().mirrored().shift(left, 0).mask(wedges->topLeft());
    s.copy().shift(right, 0).mask(wedges->topRight());
    s.copy().turned().shift(left, 0).mask(wedges->bottomLeft());
    s.copy().upsideDown().shift(right, 0).mask(wedges->bottomRight());
    s.copy().upsideDown().shift(left, 0).mask(wedges->leftTop());
    s.copy().shift(left, 0).mask(wedges->leftBottom());
    s.copy().turned().shift(right, 0).mask(wedges->rightTop());
    s.copy().mirrored().shift(right, 0).mask(wedges->rightBottom());
}

} // namespace zepta
