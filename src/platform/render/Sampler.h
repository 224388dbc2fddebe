#pragma once

#include <QImage>
#include <QTransform>
#include <span>
#include <vector>

namespace zepta::compositing {

/// Reads a placed picture, row by row, in target pixels. Beyond its edges the edge pixels go on, so a scaled or
/// mirrored picture has no pale fringe.
class Sampler {
public:
    /// `toImage` maps target coordinates to those of the image.
    Sampler(QImage image, const QTransform& toImage, bool smoothing);

    const QImage& image() const { return _image; }
    bool isOneToOne() const { return _kind == Kind::wholePixels && _toImage.isIdentity(); }

    /// The `buffer.size()` pixels from (x, y) on: in `buffer`, or straight from the picture where that is possible.
    const QRgb* read(int x, int y, std::span<QRgb> buffer, std::vector<QRgb>& scratch) const;

private:
    enum class Kind { wholePixels, quarterTurned, upright, general };

    const QRgb* line(int y) const;
    const QRgb* readWholePixels(QPointF start, std::span<QRgb> buffer) const;
    void readQuarterTurned(QPointF start, std::span<QRgb> buffer) const;
    void readUpright(QPointF start, std::span<QRgb> buffer, std::vector<QRgb>& scratch) const;
    void readGeneral(int x, int y, std::span<QRgb> buffer) const;

    QImage _image;
    QTransform _toImage;
    bool _smoothing;
    Kind _kind = Kind::general;
};

} // namespace zepta::compositing
