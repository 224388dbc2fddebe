/*
 * Turns corners given as fractions into a coloured triangle in pixels and adds it to the figure.
 */
#include "effects/facets/Facets.h"

#include "platform/scene/Shape.h"

namespace zepta {

Node& Facets::facet(QRgb color, QPointF a, QPointF b, QPointF c)
{
    // On a figure of 200 by 100 the corner (0.5, 1) becomes (100, 100).
    const auto toSize = QTransform::fromScale(_size.width(), _size.height());
    const auto triangle = Shape::polygon(toSize.map(QPolygonF{a, b, c}), color);
    triangle->setAlpha(_alpha);
    addChild(triangle);
    return *triangle;
}

} // namespace zepta
