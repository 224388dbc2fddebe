/*
 * Turns painting into a list of fills that need no painter state to be drawn again: opacity goes
 * into the colours, the painter's transform into path and brush. A path is filled first and
 * stroked second, and a stroke becomes an outline that takes the same way through fill(), so the
 * list keeps the painting order.
 */
#include "platform/scene/PathRecorder.h"

#include <QPainter>

namespace zepta {

namespace {

QColor faded(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

/// The brush with the opacity worked in and, for a gradient, its coordinates made those of the path.
QBrush selfContained(const QBrush& brush, double opacity, const QRectF& objectBounds)
{
    // A brush without a gradient, textures and patterns included, is reduced to its plain colour.
    if (!brush.gradient())
        return faded(brush.color(), opacity);

    QGradient gradient = *brush.gradient();
    QGradientStops stops = gradient.stops();
    for (auto& stop : stops)
        stop.second = faded(stop.second, opacity);
    gradient.setStops(stops);

    QTransform transform = brush.transform();
    // Such a gradient counts in shares of the bounds: with bounds of 200 by 100 at (10, 20), its
    // point (0.5, 0.5) lands on (110, 70).
    if (gradient.coordinateMode() != QGradient::LogicalMode)
        transform *= QTransform(objectBounds.width(), 0, 0, objectBounds.height(), objectBounds.x(), objectBounds.y());
    gradient.setCoordinateMode(QGradient::LogicalMode);

    QBrush result(gradient);
    result.setTransform(transform);
    return result;
}

} // namespace

int PathRecorder::metric(PaintDeviceMetric metric) const
{
    return metric == PdmDevicePixelRatioScaled ? static_cast<int>(devicePixelRatioFScale()) : 1;
}

void PathRecorder::drawPath(const QPainterPath& path)
{
    fill(path, painter()->brush(), path.boundingRect());
    stroke(path);
}

void PathRecorder::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    QPainterPath path;
    path.addPolygon(QList(points, points + count));
    if (mode == PolylineMode)
        return stroke(path);
    path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    drawPath(path);
}

void PathRecorder::stroke(const QPainterPath& path)
{
    const QPen pen = painter()->pen();
    if (pen.style() == Qt::NoPen || pen.widthF() <= 0)
        return;
    QPainterPathStroker stroker(pen);
    stroker.setCurveThreshold(0.002); // artwork is shown far larger than it is drawn
    // The bounds are those of the path, not of the wider outline, so a gradient pen spans the
    // shape without its stroke.
    fill(stroker.createStroke(path), pen.brush(), path.boundingRect());
}

void PathRecorder::fill(const QPainterPath& path, const QBrush& brush, const QRectF& objectBounds)
{
    if (brush.style() == Qt::NoBrush || path.isEmpty())
        return;
    const QTransform transform = painter()->transform();
    QBrush placed = selfContained(brush, painter()->opacity(), objectBounds);
    // The painter's transform comes after the brush's own, which keeps a gradient in place on the
    // mapped path.
    placed.setTransform(placed.transform() * transform);
    _fills.push_back({transform.map(path), placed});
}

} // namespace zepta
