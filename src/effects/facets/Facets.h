#pragma once

#include "platform/scene/Container.h"

namespace zepta {

/// The base of the figures made of triangles, whose facets the effects use as masks.
class Facets : public Container {
protected:
    Facets(double width, double height, double alpha) : _size(width, height), _alpha(alpha) {}

    /// Adds a triangle whose corners are given as fractions of the figure's width and height.
    Node& facet(QRgb color, QPointF a, QPointF b, QPointF c);
    /// A facet that keeps its figure alive, as it needs to when it masks something from outside the tree.
    Ref<Node> share(Node& facet) { return {shared_from_this(), &facet}; }

private:
    QSizeF _size;
    double _alpha;
};

} // namespace zepta
