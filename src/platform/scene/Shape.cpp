/*
 * Builds simple outlines as paths and passes path and brush to the canvas unchanged, leaving
 * placement and colour effects to the node's own properties.
 */
#include "platform/scene/Shape.h"

#include "platform/scene/Canvas.h"

namespace zepta {

Shape::Shape(const QPainterPath& path, const QBrush& brush) : _path(path), _brush(brush) {}

Shape::Shape(const QPainterPath& path, QRgb color) : Shape(path, QBrush(QColor(color))) {}

Ref<Shape> Shape::rectangle(const QRectF& rectangle, QRgb color)
{
    return polygon(rectangle, color);
}

Ref<Shape> Shape::disc(double radius, QRgb color)
{
    QPainterPath path;
    // The empty braces are the centre, so a radius of 10 gives bounds from -10 to 10 on both axes.
    path.addEllipse({}, radius, radius);
    return make<Shape>(path, color);
}

Ref<Shape> Shape::polygon(const QPolygonF& corners, QRgb color)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return make<Shape>(path, color);
}

void Shape::draw(Canvas& canvas) const
{
    canvas.fill(_path, _brush);
}

} // namespace zepta
