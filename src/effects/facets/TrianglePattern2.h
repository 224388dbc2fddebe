/*
 * Builds eight wedges that meet at the centre without overlapping, and lends each out as a mask. A
 * wedge is named by the side it lies on and then by the half of that side: leftTop is on the left
 * edge above the middle, topLeft on the top edge left of the middle.
 */
#pragma once

#include "effects/facets/Facets.h"

namespace zepta {

/// A rectangle cut into eight wedges by its centre lines and diagonals.
class TrianglePattern2 : public Facets {
public:
    // pColor1 fills one wedge, pColor2 and pColor3 two each and pColor4 three, spread so that no
    // two neighbouring wedges take the same parameter.
    TrianglePattern2(QRgb pColor1, QRgb pColor2, QRgb pColor3, QRgb pColor4, double pWidth, double pHeight,
                     double pAlpha)
        : Facets(pWidth, pHeight, pAlpha),                            //
          _leftTop(facet(pColor1, {0, 0}, {0, 0.5}, {0.5, 0.5})),     //
          _leftBottom(facet(pColor2, {0, 0.5}, {0, 1}, {0.5, 0.5})),  //
          _rightTop(facet(pColor3, {1, 0}, {0.5, 0.5}, {1, 0.5})),    //
          _rightBottom(facet(pColor4, {1, 0.5}, {1, 1}, {0.5, 0.5})), //
          _bottomLeft(facet(pColor4, {0, 1}, {0.5, 1}, {0.5, 0.5})),  //
          _bottomRight(facet(pColor3, {0.5, 1}, {1, 1}, {0.5, 0.5})), //
          _topLeft(facet(pColor2, {0, 0}, {0.5, 0.5}, {0.5, 0})),     //
          _topRight(facet(pColor4, {0.5, 0}, {0.5, 0.5}, {1, 0}))
    {
    }

    // Sharing needs a figure that a shared pointer already owns, so none of these can be called
    // during construction.
    Ref<Node> leftTop() { return share(_leftTop); }
    Ref<Node> leftBottom() { return share(_leftBottom); }
    Ref<Node> rightTop() { return share(_rightTop); }
    Ref<Node> rightBottom() { return share(_rightBottom); }
    Ref<Node> bottomLeft() { return share(_bottomLeft); }
    Ref<Node> bottomRight() { return share(_bottomRight); }
    Ref<Node> topLeft() { return share(_topLeft); }
    Ref<Node> topRight() { return share(_topRight); }

private:
    // Plain references to the figure's own children: they own nothing and rely on the triangles
    // staying in the figure.
    Node& _leftTop;
    Node& _leftBottom;
    Node& _rightTop;
    Node& _rightBottom;
    Node& _bottomLeft;
    Node& _bottomRight;
    Node& _topLeft;
    Node& _topRight;
};

} // namespace zepta
