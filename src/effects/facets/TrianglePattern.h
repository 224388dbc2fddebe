/*
 * Builds six triangles at construction and lends each out as a mask. The left and right ones reach
 * from their side to the centre; the other four stand against the vertical centre line and partly
 * cover them and each other.
 */
#pragma once

#include "effects/facets/Facets.h"

namespace zepta {

/// Six overlapping triangles in a rectangle.
class TrianglePattern : public Facets {
public:
    // Four colours serve six triangles: pColor2 fills right and topLeft, pColor4 fills bottomLeft
    // and topRight.
    TrianglePattern(QRgb pColor1, QRgb pColor2, QRgb pColor3, QRgb pColor4, double pWidth, double pHeight,
                    double pAlpha)
        : Facets(pWidth, pHeight, pAlpha),                          //
          _left(facet(pColor1, {0, 0}, {0.5, 0.5}, {0, 1})),        //
          _right(facet(pColor2, {1, 0}, {0.5, 0.5}, {1, 1})),       //
          _bottomLeft(facet(pColor4, {0, 1}, {0.5, 1}, {0.5, 0})),  //
          _bottomRight(facet(pColor3, {0.5, 1}, {1, 1}, {0.5, 0})), //
          _topLeft(facet(pColor2, {0, 0}, {0.5, 1}, {0.5, 0})),     //
          _topRight(facet(pColor4, {0.5, 0}, {0.5, 1}, {1, 0}))
    {
    }

    Ref<Node> left() { return share(_left); }
    Ref<Node> right() { return share(_right); }
    Ref<Node> bottomLeft() { return share(_bottomLeft); }
    Ref<Node> bottomRight() { return share(_bottomRight); }
    Ref<Node> topLeft() { return share(_topLeft); }
    Ref<Node> topRight() { return share(_topRight); }

private:
    // Members are initialised in the order declared here, and each initialiser adds its facet, so
    // reordering these fields changes which triangle lies on top.
    Node& _left;
    Node& _right;
    Node& _bottomLeft;
    Node& _bottomRight;
    Node& _topLeft;
    Node& _topRight;
};

} // namespace zepta
