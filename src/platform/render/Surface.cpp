/*
 * Paints runs of pixels and keeps a colour for each sample of those that are only partly covered.
 * Such a pixel is listed as a split in its row, and from then on its samples, not its plain pixel,
 * decide the result. `reset` leaves the lists of splits alone, so `resolve` has to empty them
 * before the surface is reset for another area.
 */
#include "platform/render/Surface.h"

#include "platform/render/Pixels.h"

namespace zepta::compositing {

namespace {

constexpr auto sampleBits = [] {
    std::array<Samples, samplesPerPixel> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = Samples{1} << i;
    return bits;
}();

void paintSamples(std::array<QRgb, samplesPerPixel>& colors, QRgb color, Samples samples, BlendMode mode, bool replaces)
{
    // Transparent leaves the target as it is in every mode, so it stands for the samples that are not covered.
    std::array<QRgb, samplesPerPixel> source;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const QRgb covered = samples & sampleBits[i] ? ~QRgb{0} : 0;
        // If the source replaces, the samples it does not cover keep their old colours; otherwise
        // they become transparent.
        source[i] = (color & covered) | (replaces ? colors[i] & ~covered : 0);
    }
    if (replaces)
        colors = source;
    else
        pixels::blend(source.data(), mode, colors);
}

} // namespace

void Surface::reset(QRgb* pixels, std::ptrdiff_t stride, const QRect& area, QRgb ground)
{
    _pixels = pixels;
    _stride = stride;
    _area = area;
    // Never shrinks, so rows keep the memory of their lists for the next area.
    _splits.resize(std::max<std::size_t>(_splits.size(), area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(at(area.left(), y), area.width(), ground);
}

void Surface::reset(const QRect& area)
{
    _ownPixels.resize(std::max(_ownPixels.size(), static_cast<std::size_t>(area.width()) * area.height()));
    reset(_ownPixels.data(), area.width(), area, 0);
}

void Surface::paint(int x, int y, std::span<const QRgb> source, Samples samples, BlendMode mode, bool replaces)
{
    std::vector<Split>& splits = _splits[y - _area.top()];
    auto split = std::ranges::lower_bound(splits, x, {}, &Split::x);
    const int end = x + static_cast<int>(source.size());

    if (samples == allSamples) {
        if (replaces)
            std::ranges::copy(source, at(x, y));
        else
            pixels::blend(source.data(), mode, {at(x, y), source.size()});
        // Splits within the run need the paint too, or `resolve` would bring back their old
        // colours.
        for (; split != splits.end() && split->x < end; ++split)
            paintSamples(_colors[split->colors], source[split->x - x], samples, mode, replaces);
        return;
    }

    for (int column = x; column < end; ++column, ++split) {
        if (split == splits.end() || split->x != column) {
            // Inserted in place, which keeps the row sorted for the search above. The split holds
            // an index because `_colors` may move as it grows.
            split = splits.insert(split, {column, _colors.size()});
            // Until now the pixel was uniform, so all its samples start with its colour.
            _colors.emplace_back().fill(*at(column, y));
        }
        paintSamples(_colors[split->colors], source[column - x], samples, mode, replaces);
    }
}

void Surface::resolve()
{
    for (int y = _area.top(); y <= _area.bottom(); ++y) {
        std::vector<Split>& splits = _splits[y - _area.top()];
        // Black on 16 of a white pixel's samples gives 128. Once a second black shape covers the
        // other 16, the mean is 0 and no ground shows through.
        for (const Split& split : splits)
            *at(split.x, y) = pixels::average(_colors[split.colors]);
        splits.clear();
    }
    _colors.clear();
}

} // namespace zepta::compositing
