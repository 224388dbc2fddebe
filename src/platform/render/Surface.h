#pragma once

#include "platform/render/Coverage.h"
#include "platform/scene/BlendMode.h"

#include <QRgb>

namespace zepta::compositing {

/// Pixels being painted on. A pixel that an edge runs through keeps a colour for each sample until `resolve`.
class Surface {
public:
    /// Starts over on other pixels, filled with `ground`; `stride` is the distance between rows, in pixels.
    void reset(QRgb* pixels, std::ptrdiff_t stride, const QRect& area, QRgb ground);
    /// Starts over on transparent pixels of its own.
    void reset(const QRect& area);

    QRgb* at(int x, int y) const { return _pixels + (y - _area.top()) * _stride + (x - _area.left()); }

    /// Lays `source` on the given samples of its pixels from (x, y) on. `replaces` says that the source hides them.
    void paint(int x, int y, std::span<const QRgb> source, Samples samples, BlendMode mode, bool replaces);
    /// Gives every split pixel the mean of its samples.
    void resolve();

private:
    using SampleColors = std::array<QRgb, samplesPerPixel>;

    struct Split {
        int x;
        std::size_t colors; ///< index into `_colors`
    };

    QRgb* _pixels = nullptr;
    std::ptrdiff_t _stride = 0;
    QRect _area;
    std::vector<QRgb> _ownPixels;
    std::vector<std::vector<Split>> _splits; ///< for each row, from left to right
    std::vector<SampleColors> _colors;
};

} // namespace zepta::compositing
