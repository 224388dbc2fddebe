/*
 * Paints a tree of layers into one band of rows. The walk starts on surface 0, which is bound to
 * the caller's pixels, and carries a coverage window that masks and outlines narrow on the way
 * down. Plain groups paint straight into their parent's surface; isolated ones are first finished
 * on the surface one level deeper. Fills and finished groups both end in paintRows(), which hands
 * covered runs to the target surface. The row buffer and the surfaces are reused from band to
 * band.
 */
#include "platform/render/BandPainter.h"

#include "platform/render/Pixels.h"

#include <QPainter>

namespace zepta::compositing {

namespace {

/// `source` with the layer's colour settings and opacity: in `buffer`, unless there are none.
const QRgb* adjusted(const QRgb* source, const Layer& layer, std::span<QRgb> buffer)
{
    // Only the first step reads the original pixels; later ones work in place on the buffer, so
    // the order of the matrices counts.
    for (const ColorMatrix& matrix : layer.colors) {
        pixels::recolor(source, matrix, buffer);
        source = buffer.data();
    }
    if (layer.alpha < 1) {
        pixels::fade(source, layer.alpha, buffer);
        source = buffer.data();
    }
    return source;
}

void fillWithGradient(Surface& surface, const QRect& area, const QBrush& gradient)
{
    // The view borrows the surface's memory and assumes rows without padding, so the surface must
    // have been reset to exactly this area.
    QImage view(reinterpret_cast<uchar*>(surface.at(area.left(), area.top())), area.width(), area.height(),
                QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&view);
    // Keeps the gradient in the layer's coordinates, so that it continues from band to band: for
    // an area at (40, 32), that point lands on pixel (0, 0).
    painter.translate(-area.topLeft());
    painter.fillRect(area, gradient);
}

/// Gaps narrower than this are read along with the runs around them, which is cheaper than starting anew.
constexpr int narrowGap = 16;

} // namespace

void BandPainter::paint(const Layer& root, const QRect& band, QRgb* pixels, std::ptrdiff_t stride, QRgb ground)
{
    // Layers are clipped to the band, so no run in paintRows() is longer than this.
    _row.resize(band.width());
    surface(0).reset(pixels, stride, band, ground);
    paint(root, Coverage(band), band, 0);
    surface(0).resolve();
}

/// `read(x, y, buffer)` gives the layer's finished pixels from (x, y) on.
void BandPainter::paintRows(const Layer& layer, const Coverage& coverage, const QRect& area, std::size_t depth,
                            bool opaque, auto read)
{
    Surface& target = surface(depth);
    // Only then do the new pixels hide whatever lies beneath them.
    const bool replaces = opaque && layer.alpha >= 1 && layer.blendMode == BlendMode::normal;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto steps = coverage.row(y);
        // Each round reads one run. With cover from 10 to 20 and from 30 to 50, the gap of 10 is
        // below 16, so a single read takes 10 to 50. A row has to end with a step without samples,
        // which is what stops the inner loop.
        for (std::size_t first = 0, last = 0; first < steps.size(); first = ++last) {
            while (steps[last].samples != 0 ||
                   (last + 1 < steps.size() && steps[last + 1].x - steps[last].x < narrowGap))
                ++last;
            const int left = steps[first].x;
            const QRgb* source = read(left, y, std::span(_row).first(steps[last].x - left));
            for (std::size_t i = first; i < last; ++i) {
                if (const auto [x, samples] = steps[i]; samples != 0)
                    target.paint(x, y, {source + (x - left), source + (steps[i + 1].x - left)}, samples,
                                 layer.blendMode, replaces);
            }
        }
    }
}

void BandPainter::paint(const Layer& layer, const Coverage& window, const QRect& band, std::size_t depth)
{
    const QRect area = layer.bounds & band;
    if (area.isEmpty())
        return;
    if (layer.fill)
        return paintFill(layer, Coverage(area, layer.fill->outline) & window, area, depth);

    // A mask needs no scratch space: it narrows the window through which the children are painted.
    const Coverage coverage = (layer.mask ? Coverage::ofAny(area, *layer.mask) : Coverage(area)) & window;
    if (coverage.isEmpty())
        return;
    // This path does not consult the layer's own colours, alpha and blend mode, so a layer that
    // needs them must be isolated.
    if (!layer.isolated) {
        for (const Layer& child : layer.children)
            paint(child, coverage, area, depth);
        return;
    }

    // The reference survives while deeper levels add surfaces, because a deque does not move its
    // elements when it grows at the end.
    Surface& group = surface(depth + 1);
    group.reset(area);
    // The window is applied once, when the finished group is painted into its parent. Applied to
    // the children as well, it would cut partly covered edge pixels twice.
    const Coverage everything(area);
    for (const Layer& child : layer.children)
        paint(child, everything, area, depth + 1);
    group.resolve();
    paintRows(layer, coverage, area, depth, false,
              [&](int x, int y, std::span<QRgb> buffer) { return adjusted(group.at(x, y), layer, buffer); });
}

void BandPainter::paintFill(const Layer& layer, const Coverage& coverage, const QRect& area, std::size_t depth)
{
    if (coverage.isEmpty())
        return;
    const auto& paint = layer.fill->paint;
    if (const auto* sampler = std::get_if<Sampler>(&paint)) {
        const bool opaque = !sampler->image().hasAlphaChannel();
        paintRows(layer, coverage, area, depth, opaque, [&](int x, int y, std::span<QRgb> buffer) {
            return adjusted(sampler->read(x, y, buffer, _samplerScratch), layer, buffer);
        });
    } else if (const auto* gradient = std::get_if<QBrush>(&paint)) {
        // Free at this point: a fill has no children to paint, and earlier siblings are done with
        // that level.
        Surface& scratch = surface(depth + 1);
        scratch.reset(area);
        fillWithGradient(scratch, area, *gradient);
        paintRows(layer, coverage, area, depth, false,
                  [&](int x, int y, std::span<QRgb> buffer) { return adjusted(scratch.at(x, y), layer, buffer); });
    } else {
        QRgb color = std::get<QRgb>(paint);
        // A single colour is adjusted once, as a one-pixel buffer, and then fills the row. Its
        // opacity is tested afterwards, since the adjustment may change it.
        adjusted(&color, layer, {&color, 1});
        std::fill_n(_row.begin(), area.width(), color);
        paintRows(layer, coverage, area, depth, qAlpha(color) == 255,
                  [](int, int, std::span<QRgb> buffer) { return buffer.data(); });
    }
}

Surface& BandPainter::surface(std::size_t depth)
{
    // Adding one is enough, as a level is asked for only once the level above it exists.
    if (depth == _surfaces.size())
        _surfaces.emplace_back();
    return _surfaces[depth];
}

} // namespace zepta::compositing
