#pragma once

#include "platform/render/Layer.h"
#include "platform/render/Surface.h"

#include <deque>

namespace zepta::compositing {

/// Paints layers into one band of rows after another. Each thread has its own, with scratch space of a band's size.
class BandPainter {
public:
    /// `pixels` is the band's first pixel, and `stride` the distance between its rows.
    void paint(const Layer& root, const QRect& band, QRgb* pixels, std::ptrdiff_t stride, QRgb ground);

private:
    void paint(const Layer& layer, const Coverage& window, const QRect& band, std::size_t depth);
    void paintFill(const Layer& layer, const Coverage& coverage, const QRect& area, std::size_t depth);
    void paintRows(const Layer& layer, const Coverage& coverage, const QRect& area, std::size_t depth, bool opaque,
                   auto read);
    Surface& surface(std::size_t depth);

    std::deque<Surface> _surfaces; ///< the band itself, then one for each level of flattened groups
    std::vector<QRgb> _row;
    std::vector<QRgb> _samplerScratch;
};

} // namespace zepta::compositing
