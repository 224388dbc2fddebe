/*
 * Blends, mixes, fades and recolours runs of 32-bit pixels. They are premultiplied, so no colour
 * channel may exceed its alpha; the packed sums rely on this to keep one byte from carrying into
 * the next. `blend` picks a loop by mode: normal and invert work on packed integers, while the
 * other modes share a float loop and differ only in the term for the overlap. The length of
 * `target` sets the count, so a source must hold at least as many pixels.
 */
#include "platform/render/Pixels.h"

#include <cmath>

namespace zepta::pixels {

namespace {

// The detour through int gives the vector units a signed number to convert, which many do in one
// instruction.
float channel(QRgb pixel, int shift)
{
    return static_cast<float>(static_cast<int>(pixel >> shift & 0xFF));
}

// Adding a half turns truncation into rounding: 78.4 gives 78 and 127.5 gives 128. A value of 256
// or more would spill into the next channel.
QRgb rounded(float value, int shift)
{
    return static_cast<QRgb>(static_cast<int>(value + 0.5F)) << shift; // NOLINT(bugprone-incorrect-roundings): >= 0
}

// Comparisons with NaN are false, so this and `greater` then return `b`.
float lesser(float a, float b)
{
    return a < b ? a : b;
}

float greater(float a, float b)
{
    return a > b ? a : b;
}

/// The pixel times `factor` / 255, rounded.
QRgb scaled(QRgb pixel, unsigned factor)
{
    // Two channels share a multiplication, 16 bits apart. Adding 128 and then the sum's own upper
    // byte divides by 255 with rounding: 200 times 128 is 25600, then 25728, then 25828, whose
    // upper byte is 100. The largest sum, 65407, still fits 16 bits as long as `factor` is at most
    // 255.
    constexpr QRgb pair = 0x00FF00FF;
    const auto scalePair = [factor](QRgb p) {
        const QRgb product = (p & pair) * factor + 0x00800080;
        return product + (product >> 8 & pair);
    };
    return (scalePair(pixel) >> 8 & pair) | (scalePair(pixel >> 8) & ~pair);
}

/// `overlap(s, sa, d, da)` is a channel of the mode's result where source and target both cover, times both alphas.
void blendSeparable(const QRgb* source, std::span<QRgb> target, auto overlap)
{
    for (std::size_t i = 0; i < target.size(); ++i) {
        const QRgb over = source[i];
        const QRgb under = target[i];
        const float sa = channel(over, 24);
        const float da = channel(under, 24);
        const auto result = [&](int shift) {
            const float s = channel(over, shift);
            const float d = channel(under, shift);
            // Adds the source where the target is absent and the target where the source is. Each
            // term is 255 times too large, hence the one division: opaque 100 multiplied with 200
            // gives 20000 / 255, rounded to 78.
            return rounded((overlap(s, sa, d, da) + s * (255 - da) + d * (255 - sa)) * (1.0F / 255), shift);
        };
        target[i] = rounded(sa + da - sa * da * (1.0F / 255), 24) | result(16) | result(8) | result(0);
    }
}

void blendNormal(const QRgb* source, std::span<QRgb> target)
{
    // The sum needs no clamp: with a source alpha of 128, a source channel is at most 128 and the
    // scaled target at most 127.
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] = source[i] + scaled(target[i], 255 - (source[i] >> 24));
}

void blendInvert(const QRgb* source, std::span<QRgb> target)
{
    for (std::size_t i = 0; i < target.size(); ++i) {
        const QRgb under = target[i];
        // Subtracts all three colours from alpha at once: 0xFF204060 becomes 0xFFDFBF9F. Of the
        // source, only the alpha counts.
        const QRgb inverse = (under >> 24) * 0x01010101 - (under & 0x00FFFFFF);
        // Adding the top bit stretches 0 to 255 onto 0 to 256, so that an opaque source inverts
        // fully.
        target[i] = mix(under, inverse, (source[i] >> 24) + (source[i] >> 31));
    }
}

} // namespace

void mix(const QRgb* a, const QRgb* b, unsigned weight, std::span<QRgb> target)
{
    // Byte by byte, because the vector units multiply 16-bit numbers fastest.
    const auto* first = reinterpret_cast<const std::uint8_t*>(a);
    const auto* second = reinterpret_cast<const std::uint8_t*>(b);
    auto* out = reinterpret_cast<std::uint8_t*>(target.data());
    const auto ofSecond = static_cast<std::uint16_t>(weight);
    const auto ofFirst = static_cast<std::uint16_t>(256 - weight);
    // The sum peaks at 255 * 256 + 128 = 65408, which fits 16 bits for weights up to 256.
    for (std::size_t i = 0, count = target.size_bytes(); i < count; ++i)
        out[i] = static_cast<std::uint16_t>(first[i] * ofFirst + second[i] * ofSecond + 128) >> 8;
}

void fade(const QRgb* source, double alpha, std::span<QRgb> target)
{
    const auto factor = static_cast<unsigned>(std::lround(alpha * 255));
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] = scaled(source[i], factor);
}

void recolor(const QRgb* source, const ColorMatrix& matrix, std::span<QRgb> target)
{
    // On premultiplied values the offset scales with alpha, and alpha is the upper limit.
    std::array<std::array<float, 4>, 3> rows{};
    for (std::size_t out = 0; out < 3; ++out) {
        // An offset counts in steps of a 0 to 255 channel: 51 at alpha 128 adds 51 / 255 * 128 =
        // 25.6.
        for (std::size_t in = 0; in < 4; ++in)
            rows[out][in] = static_cast<float>(matrix.rows[out][in] / (in == 3 ? 255 : 1));
    }
    for (std::size_t i = 0; i < target.size(); ++i) {
        const QRgb pixel = source[i];
        const float a = channel(pixel, 24);
        const auto result = [&](const std::array<float, 4>& row, int shift) {
            const float value =
                row[0] * channel(pixel, 16) + row[1] * channel(pixel, 8) + row[2] * channel(pixel, 0) + row[3] * a;
            return rounded(lesser(greater(value, 0), a), shift);
        };
        target[i] = (pixel & 0xFF000000) | result(rows[0], 16) | result(rows[1], 8) | result(rows[2], 0);
    }
}

void blend(const QRgb* source, BlendMode mode, std::span<QRgb> target)
{
    switch (mode) {
    case BlendMode::normal:
    case BlendMode::layer:
        return blendNormal(source, target);
    case BlendMode::invert:
        return blendInvert(source, target);
    case BlendMode::multiply:
        return blendSeparable(source, target, [](float s, float, float d, float) { return s * d; });
    case BlendMode::add:
        // The cap is full colour within the overlap: opaque 200 and 100 end at 255.
        return blendSeparable(source, target,
                              [](float s, float sa, float d, float da) { return lesser(s * da + d * sa, sa * da); });
    case BlendMode::lighten:
        // Multiplying each colour by the other's alpha compares the two without a division.
        return blendSeparable(source, target,
                              [](float s, float sa, float d, float da) { return greater(s * da, d * sa); });
    case BlendMode::hardlight:
        // One of the two terms does the work on either side of half the source's alpha, without a
        // branch. Opaque 200 on 100 gives 255 * 100 + 145 * 155 = 47975, or 188 after the
        // division.
        return blendSeparable(source, target, [](float s, float sa, float d, float da) {
            return lesser(2 * s, sa) * d + greater(2 * s - sa, 0) * (da - d);
        });
    }
}

QRgb average(std::span<const QRgb> pixels)
{
    // Each sum has 16 bits, ample for the 32 samples of a pixel, which reach 8160 at most. An
    // empty span would divide by zero.
    constexpr QRgb pair = 0x00FF00FF;
    QRgb redAndBlue = 0;
    QRgb alphaAndGreen = 0;
    for (const QRgb pixel : pixels) {
        redAndBlue += pixel & pair;
        alphaAndGreen += pixel >> 8 & pair;
    }
    const auto mean = [count = static_cast<QRgb>(pixels.size())](QRgb sums) {
        return ((sums >> 16) + count / 2) / count << 16 | ((sums & 0xFFFF) + count / 2) / count;
    };
    return mean(alphaAndGreen) << 8 | mean(redAndBlue);
}

} // namespace zepta::pixels
