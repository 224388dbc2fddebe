/*
 * Covers a white frame with four views of the photo, each used for two wedges of one pattern.
 */
#include "effects/Effects.h"
#include "effects/facets/TrianglePattern2.h"

namespace zepta {

// Optimist: a kaleidoscope of eight wedges.
void Effect_12::compose(Stack& s)
{
    const auto wedges = make<TrianglePattern2>(0xFF0000, 0x00FF00, 0x0000FF, 0xF0000F, s.w, s.h, 1);

    s.add(s.frame(white));
    s.copy().mask(wedges->topLeft());
    s.copy().mirrored().mask(wedges->topRight());
    s.copy().upsideDown().mask(wedges->bottomLeft());
    s.copy().turned().mask(wedges->bottomRight());
    // The side wedges swap the vertical flip: leftTop is upside down where topLeft is upright.
    s.copy().upsideDown().mask(wedges->leftTop());
    s.copy().mask(wedges->leftBottom());
    s.copy().turned().mask(wedges->rightTop());
    s.copy().mirrored().mask(wedges->rightBottom());
}

} // namespace zepta
