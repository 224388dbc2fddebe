#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

class QPainterPath;
class QTransform;

namespace zepta::compositing {

/// A pixel is tested at this many points, one on each of as many lines through it.
inline constexpr int samplesPerPixel = 32;

/// A path in target pixels, as straight edges between sample lines.
struct Outline {
    struct Edge {
        int firstLine; ///< counted in sample lines from the top of the target
        int endLine;
        double x; ///< where it crosses the first line
        double xPerLine;
        int winding; ///< +1 downwards, -1 upwards
    };

    /// Leaves out the parts of the path that do not map to finite points.
    Outline(const QPainterPath& path, const QTransform& transform);

    std::vector<Edge> edges;
    QRect bounds;
    bool oddEven;
};

} // namespace zepta::compositing
