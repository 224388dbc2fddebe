/*
 * Fetches a run of target pixels from a picture by mapping their centres into it. The constructor
 * sorts the transform into a kind once, and `read` then takes the cheapest way that kind allows,
 * from handing out the picture's own memory to working out each pixel separately. A whole-pixel
 * run that reaches past the picture's sides falls back to the general way. Positions outside are
 * clamped to the edge pixels in each of them.
 */
#include "platform/render/Sampler.h"

#include "platform/render/Pixels.h"

#include <cmath>

namespace zepta::compositing {

namespace {

/// A place between two pixels of one axis.
struct Between {
    /// `position` is a coordinate in an axis of `extent` pixels, whose centres lie at the halves.
    Between(double position, int extent)
    {
        // The comparison is false for NaN, which therefore lands on the first pixel.
        const double fromFirstCentre = position > 0.5 ? std::min(position - 0.5, extent - 1.0) : 0;
        // Rounds to 256ths. Position 3.25 lies 2.75 from the first centre, which gives 704: pixel
        // 2, with a weight of 192 for pixel 3.
        const auto fixed = static_cast<std::int64_t>(fromFirstCentre * 512 + 1) / 2;
        before = static_cast<int>(fixed / 256);
        // On the last pixel both neighbours are the same one, so no read goes past the end.
        after = std::min(before + 1, extent - 1);
        weight = static_cast<unsigned>(fixed % 256);
    }

    // A tie goes to `after`, so position 3.0 belongs to pixel 3, as rounding down would have it.
    int nearest() const { return weight < 128 ? before : after; }

    int before;
    int after;
    unsigned weight; ///< of `after`, in 256ths
};

bool isNear(double value, double expected, double tolerance)
{
    return std::abs(value - expected) < tolerance;
}

} // namespace

Sampler::Sampler(QImage image, const QTransform& toImage, bool smoothing)
    : _image(std::move(image)), _toImage(toImage), _smoothing(smoothing)
{
    // An error in scale adds up along a run, one in the shift counts once, so the scale is held to
    // the tighter tolerance.
    const auto isUnit = [](double scale) { return isNear(std::abs(scale), 1, 1e-8); };
    const auto isWhole = [](double shift) { return isNear(shift, std::round(shift), 1e-3); };
    const bool onGrid = toImage.isAffine() && isWhole(toImage.dx()) && isWhole(toImage.dy());
    const bool upright = toImage.type() <= QTransform::TxScale;
    // Pixel centres now fall on pixel centres, where smoothing would change nothing, so
    // `smoothing` is not asked.
    if (onGrid && upright && isUnit(toImage.m11()) && isUnit(toImage.m22()))
        _kind = Kind::wholePixels;
    else if (onGrid && toImage.m11() == 0 && toImage.m22() == 0 && isUnit(toImage.m12()) && isUnit(toImage.m21()))
        _kind = Kind::quarterTurned;
    else if (upright && smoothing)
        _kind = Kind::upright;
}

const QRgb* Sampler::read(int x, int y, std::span<QRgb> buffer, std::vector<QRgb>& scratch) const
{
    const QPointF start = _toImage.map(QPointF(x + 0.5, y + 0.5));
    if (_kind == Kind::wholePixels) {
        // The result may point into the picture, with `buffer` left untouched, so callers must use
        // the returned pointer.
        if (const QRgb* pixels = readWholePixels(start, buffer))
            return pixels;
    }
    if (_kind == Kind::upright)
        readUpright(start, buffer, scratch);
    else if (_kind == Kind::quarterTurned)
        readQuarterTurned(start, buffer);
    else
        readGeneral(x, y, buffer);
    return buffer.data();
}

const QRgb* Sampler::line(int y) const
{
    // Assumes 32 bits a pixel. `constScanLine` does not detach the image, so reading makes no copy
    // of it.
    return reinterpret_cast<const QRgb*>(_image.constScanLine(y));
}

/// Null where the run reaches past the picture.
const QRgb* Sampler::readWholePixels(QPointF start, std::span<QRgb> buffer) const
{
    const bool mirrored = _toImage.m11() < 0;
    const auto count = static_cast<int>(buffer.size());
    // In a mirrored run the first target pixel is the rightmost of the picture: four pixels from
    // column 9 on use columns 6 to 9, reversed.
    const int left = static_cast<int>(std::floor(start.x())) - (mirrored ? count - 1 : 0);
    if (left < 0 || left + count > _image.width())
        return nullptr;
    // A row above or below the picture is no reason to give up: `Between` clamps it to the edge
    // line.
    const QRgb* first = line(Between(start.y(), _image.height()).nearest()) + left;
    if (!mirrored)
        return first;
    std::reverse_copy(first, first + count, buffer.begin());
    return buffer.data();
}

/// Most photos are stored on their side: a row of the target is then a column of the picture.
void Sampler::readQuarterTurned(QPointF start, std::span<QRgb> buffer) const
{
    const QRgb* column = line(0) + Between(start.x(), _image.width()).nearest();
    // Counted in pixels from the line length in bytes, which may include padding.
    const std::ptrdiff_t stride = _image.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)};
    const int last = _image.height() - 1;
    const int step = _toImage.m12() > 0 ? 1 : -1;
    auto index = static_cast<int>(std::floor(start.y()));
    for (QRgb& pixel : buffer) {
        pixel = column[std::clamp(index, 0, last) * stride];
        index += step;
    }
}

/// Mixes the two lines once, in one vectorised run, and then only sideways for each pixel.
void Sampler::readUpright(QPointF start, std::span<QRgb> buffer, std::vector<QRgb>& scratch) const
{
    const Between lines(start.y(), _image.height());
    // Lies left of the start if the picture is mirrored, hence the minimum and maximum below.
    const double endX = start.x() + _toImage.m11() * static_cast<double>(buffer.size() - 1);
    const int left = Between(std::min(start.x(), endX), _image.width()).before;
    const int count = Between(std::max(start.x(), endX), _image.width()).after - left + 1;

    // Only grows, so a scratch kept between calls soon stops allocating. The one extra pixel
    // repeats the last, so that `pair[1]` exists even at the last place.
    scratch.resize(std::max<std::size_t>(scratch.size(), count + 1));
    pixels::mix(line(lines.before) + left, line(lines.after) + left, lines.weight, std::span(scratch).first(count));
    scratch[count] = scratch[count - 1];

    constexpr int fractionBits = 32;
    constexpr double one = 1LL << fractionBits;
    const std::int64_t last = static_cast<std::int64_t>(count - 1) << fractionBits;
    const std::int64_t step = std::llround(_toImage.m11() * one);
    // Counted from the first pixel in `scratch`. Half a 256th is added because the weight below is
    // cut off after eight bits, which then amounts to rounding.
    std::int64_t position = std::llround((start.x() - 0.5 - left + 0.5 / 256) * one);
    for (QRgb& pixel : buffer) {
        const std::int64_t place = std::clamp<std::int64_t>(position, 0, last);
        const QRgb* pair = scratch.data() + (place >> fractionBits);
        // The upper half of `place` selects the pixel and the next eight bits are the weight: 1.5
        // mixes pixels 1 and 2 with 128.
        pixel = pixels::mix(pair[0], pair[1], place >> (fractionBits - 8) & 0xFF);
        position += step;
    }
}

void Sampler::readGeneral(int x, int y, std::span<QRgb> buffer) const
{
    const QTransform& m = _toImage;
    const double centreY = y + 0.5;
    const int width = _image.width();
    const int height = _image.height();
    const QRgb* origin = line(0);
    const std::ptrdiff_t stride = _image.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)};
    const bool affine = m.isAffine();

    double centreX = x + 0.5;
    for (QRgb& pixel : buffer) {
        // Under perspective the divisor changes from pixel to pixel. If it becomes infinite,
        // `Between` still yields places inside the picture.
        const double divisor = affine ? 1 : 1 / (m.m13() * centreX + m.m23() * centreY + m.m33());
        const Between columns((m.m11() * centreX + m.m21() * centreY + m.dx()) * divisor, width);
        const Between lines((m.m12() * centreX + m.m22() * centreY + m.dy()) * divisor, height);
        const auto inLine = [&](int index) {
            const QRgb* row = origin + index * stride;
            return pixels::mix(row[columns.before], row[columns.after], columns.weight);
        };
        pixel = _smoothing ? pixels::mix(inLine(lines.before), inLine(lines.after), lines.weight)
                           : origin[lines.nearest() * stride + columns.nearest()];
        ++centreX;
    }
}

} // namespace zepta::compositing
