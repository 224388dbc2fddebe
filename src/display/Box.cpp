/*
 * Builds a filled rectangle and, on request, an outline above it, and sets the alpha on these
 * children rather than on the box.
 */
#include "display/Box.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Shape.h"

namespace zepta {

namespace {

/// The outline of a rectangle, whose thickness stays the same on screen however the rectangle is scaled.
class Border : public Node {
public:
    // A thickness of 0, the default of `Box`, still gives a line one pixel wide.
    Border(const QRectF& rectangle, QRgb color, int thickness)
        : _rectangle(rectangle), _color(color), _thickness(std::max(thickness, 1))
    {
    }

    QRectF localBounds() const override { return _rectangle; }

    void draw(Canvas& canvas) const override
    {
        // The frame is worked out in whole screen pixels and then mapped back, which keeps scaling
        // out of the line's width. A thickness of 3 puts 1 pixel outside the edge and 2 inside.
        const QTransform toScreen = globalTransform();
        const QRect edge = toScreen.mapRect(_rectangle).toRect();
        const int outside = _thickness / 2;
        const int inside = _thickness - outside;
        QPainterPath frame;
        frame.addRect(edge.adjusted(-outside, -outside, outside, outside));
        // Under the odd-even rule, the default of `QPainterPath`, this second rectangle is a hole
        // in the first.
        frame.addRect(edge.adjusted(inside, inside, -inside, -inside));
        canvas.fill(toScreen.inverted().map(frame), QColor(_color));
    }

private:
    QRectF _rectangle;
    QRgb _color;
    int _thickness;
};

} // namespace

Box::Box(QRgb color, double width, double height, double alpha, bool border, QRgb borderColor, int borderThickness)
{
    const QRectF rectangle(0, 0, width, height);
    addChild(Shape::rectangle(rectangle, color));
    if (border)
        add<Border>(rectangle, borderColor, borderThickness);
    for (const auto& child : children())
        child->setAlpha(alpha);
}

} // namespace zepta
