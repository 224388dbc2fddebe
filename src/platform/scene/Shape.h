/*
 * A leaf of the display tree whose path and brush are set once, at construction. Drawing, bounds
 * and hit testing share that one path.
 */
#pragma once

#include "platform/scene/Node.h"

#include <QBrush>
#include <QPainterPath>

namespace zepta {

/// A filled outline.
class Shape : public Node {
public:
    Shape(const QPainterPath& path, const QBrush& brush);
    /// Filled opaque in `color` (0xRRGGBB).
    Shape(const QPainterPath& path, QRgb color);

    static Ref<Shape> rectangle(const QRectF& rectangle, QRgb color);
    /// Centred on the origin.
    static Ref<Shape> disc(double radius, QRgb color);
    static Ref<Shape> polygon(const QPolygonF& corners, QRgb color);

    const QPainterPath& path() const { return _path; }

    QRectF localBounds() const override { return _path.boundingRect(); }
    void draw(Canvas& canvas) const override;

private:
    // Follows the path's fill rule, so a hole lets touches through; the brush plays no part, and a
    // transparent fill still counts.
    bool covers(QPointF point) const override { return _path.contains(point); }

    QPainterPath _path;
    QBrush _brush;
};

} // namespace zepta
