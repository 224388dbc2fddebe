#pragma once

#include "effects/Stack.h"
#include "effects/facets/Triangle.h"

namespace zepta {

/// The masks of two effects: triangles that point opposite ways and overlap in the middle of the canvas.
struct OpposedTriangles {
    explicit OpposedTriangles(Stack& s) : upright(centredTriangle(s)), upturned(centredTriangle(s))
    {
        const double offset = upright.height() / 4;
        upright.shift(0, offset);
        upturned.upsideDown().shift(0, -offset);
    }

    Layer upright;
    Layer upturned;

private:
    static Layer centredTriangle(Stack& s)
    {
        const double base = 0.74 * s.w;
        return s.place(make<Triangle>(0xFF0000, base, 0.8 * base, 1)).centred();
    }
};

} // namespace zepta
