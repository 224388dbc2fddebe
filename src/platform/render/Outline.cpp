#include "platform/render/Outline.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace zepta::compositing {

namespace {

/// Qt flattens curves to within half a unit, which shows unless a unit is well below a pixel.
constexpr double flatteningScale = 16;
/// Corners are snapped to a fine grid, so that an edge which two shapes share is the very same in both.
constexpr double gridPerPixel = 4096;
constexpr double farthest = 1 << 24;

double snapped(double flattened)
{
    return std::clamp(std::round(flattened / flatteningScale * gridPerPixel) / gridPerPixel, -farthest, farthest);
}

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

int firstLineFrom(double y)
{
    return static_cast<int>(std::ceil(y * samplesPerPixel - 0.5));
}

void addEdge(std::vector<Outline::Edge>& edges, QPointF from, QPointF to)
{
    const int winding = from.y() < to.y() ? 1 : -1;
    if (winding < 0)
        std::swap(from, to);
    const int firstLine = firstLineFrom(from.y());
    const int endLine = firstLineFrom(to.y());
    if (firstLine == endLine)
        return;
    const double slope = (to.x() - from.x()) / (to.y() - from.y());
    const double x = from.x() + ((firstLine + 0.5) / samplesPerPixel - from.y()) * slope;
    edges.push_back({firstLine, endLine, x, slope / samplesPerPixel, winding});
}

} // namespace

Outline::Outline(const QPainterPath& path, const QTransform& transform) : oddEven(path.fillRule() == Qt::OddEvenFill)
{
    const QTransform enlarged = transform * QTransform::fromScale(flatteningScale, flatteningScale);
    for (QPolygonF& polygon : path.toSubpathPolygons(enlarged)) {
        if (!std::ranges::all_of(polygon, isFinite))
            continue;
        for (QPointF& corner : polygon)
            corner = {snapped(corner.x()), snapped(corner.y())};
        for (qsizetype i = 0; i < polygon.size(); ++i)
            addEdge(edges, polygon[i], polygon[(i + 1) % polygon.size()]);
        bounds |= polygon.boundingRect().toAlignedRect();
    }
}

} // namespace zepta::compositing
