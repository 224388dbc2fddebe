#pragma once

#include "effects/facets/Facets.h"

namespace zepta {

/// A kite of two faces that share the vertical centre line.
class Pyramid : public Facets {
public:
    Pyramid(QRgb pColor1, QRgb pColor2, double pWidth, double pHeight, double pAlpha)
        : Facets(pWidth, pHeight, pAlpha),                     //
          _left(facet(pColor1, {0.5, 0}, {0.5, 1}, {0, 0.7})), //
          _right(facet(pColor2, {0.5, 0}, {0.5, 1}, {1, 0.7}))
    {
    }

    Ref<Node> left() { return share(_left); }
    Ref<Node> right() { return share(_right); }

private:
    Node& _left;
    Node& _right;
};

} // namespace zepta
