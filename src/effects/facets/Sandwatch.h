#pragma once

#include "effects/facets/Facets.h"

namespace zepta {

/// An hourglass of two triangles that touch at the centre.
class Sandwatch : public Facets {
public:
    Sandwatch(double pWidth, double pHeight, double pAlpha)
        : Facets(pWidth, pHeight, pAlpha),                   //
          _top(facet(0xFF0000, {0, 0}, {0.5, 0.5}, {1, 0})), //
          _bottom(facet(0xFF0000, {0.5, 0.5}, {0, 1}, {1, 1}))
    {
    }

    Ref<Node> top() { return share(_top); }
    Ref<Node> bottom() { return share(_bottom); }

private:
    Node& _top;
    Node& _bottom;
};

} // namespace zepta
