/*
 * Lays six flipped copies through the triangles of one pattern, where the blending makes the order
 * of the layers count.
 */
#include "effects/Effects.h"
#include "effects/facets/TrianglePattern.h"

namespace zepta {

// Skit: six overlapping triangles of mirror images, blended into each other.
void Effect_11::compose(Stack& s)
{
    const auto triangles = make<TrianglePattern>(0xFF0000, 0x00FF00, 0x0000FF, 0xF0000F, s.w, s.h, 1);

    // Multiplying by white changes nothing, so the first four copies darken only where they
    // overlap. Without this ground they would have no white to blend with.
    s.add(s.frame(white));
    s.copy().blend(BlendMode::multiply).mask(triangles->left());
    s.copy().mirrored().blend(BlendMode::multiply).mask(triangles->right());
    s.copy().upsideDown().blend(BlendMode::multiply).mask(triangles->topLeft());
    s.copy().turned().blend(BlendMode::multiply).mask(triangles->topRight());
    s.copy().mirrored().blend(BlendMode::hardlight).mask(triangles->bottomLeft());
    s.copy().blend(BlendMode::hardlight).mask(triangles->bottomRight());
}

} // namespace zepta
