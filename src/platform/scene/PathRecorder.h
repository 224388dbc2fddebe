/*
 * One object is both the paint device and its engine, so a QPainter opened on it hands its drawing
 * back to the same object. The fills pile up over any number of paintings until takeFills()
 * empties the list.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <vector>

namespace zepta {

/// A paint device that keeps what is painted on it as filled outlines; a stroke becomes an outline of its own.
class PathRecorder : public QPaintDevice, private QPaintEngine {
public:
    struct Fill {
        QPainterPath path;
        QBrush brush;
    };

    // Claiming all features keeps QPainter from emulating transforms, opacity or gradients itself;
    // fill() works them in.
    PathRecorder() : QPaintEngine(AllFeatures) {}

    std::vector<Fill> takeFills() { return std::exchange(_fills, {}); }

    QPaintEngine* paintEngine() const override { return const_cast<PathRecorder*>(this); }

private:
    int metric(PaintDeviceMetric metric) const override;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Nothing is stored here, as the drawing methods read pen, brush, opacity and transform from
    // painter() each time.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath& path) override;
    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;

    void stroke(const QPainterPath& path);
    void fill(const QPainterPath& path, const QBrush& brush, const QRectF& objectBounds);

    std::vector<Fill> _fills;
};

} // namespace zepta
