/*
 * Turns a colour setting into a single affine map of red, green and blue. Colourising, contrast,
 * brightness and saturation are each one call of `mix`; hue adds sine terms to a saturation
 * matrix. `from` chains them with `then`, and since matrix products do not commute, the order
 * there is part of the result.
 */
#include "platform/scene/ColorMatrix.h"

#include <cmath>
#include <numbers>

namespace zepta {

namespace {

using Channels = std::array<double, 3>;

constexpr Channels luminance{0.2126, 0.7152, 0.0722};

/// Each channel becomes `own` times itself, plus its share of the pixel's grey, plus `offset`.
ColorMatrix mix(double own, const Channels& greyShares, double offset = 0)
{
    ColorMatrix matrix;
    for (std::size_t out = 0; out < 3; ++out) {
        for (std::size_t in = 0; in < 3; ++in)
            matrix.rows[out][in] = (in == out ? own : 0) + greyShares[out] * luminance[in];
        matrix.rows[out][3] = offset;
    }
    return matrix;
}

ColorMatrix colorize(QRgb color, double amount)
{
    // At amount 1 the pixel's grey alone scales `color`: white becomes `color` itself, black stays
    // black.
    const double share = amount / 255;
    return mix(1 - amount, {share * qRed(color), share * qGreen(color), share * qBlue(color)});
}

ColorMatrix saturate(double saturation)
{
    return mix(saturation, {1 - saturation, 1 - saturation, 1 - saturation});
}

/// A rotation about the grey axis that keeps the luminance.
ColorMatrix turnHue(double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    const auto [r, g, b] = luminance;
    const Channels red{-r, -g, 1 - b};
    const Channels blue{r - 1, g, b};

    ColorMatrix matrix = saturate(std::cos(angle));
    for (std::size_t in = 0; in < 3; ++in) {
        matrix.rows[0][in] += std::sin(angle) * red[in];
        // Green makes up for the luminance that red and blue gain or lose, so the weighted sum of
        // the three sine terms is 0.
        matrix.rows[1][in] -= std::sin(angle) * (r * red[in] + b * blue[in]) / g;
        matrix.rows[2][in] += std::sin(angle) * blue[in];
    }
    return matrix;
}

} // namespace

ColorMatrix ColorMatrix::from(const ColorSetting& setting)
{
    // The contrast offset holds 127.5 in place: at contrast 2 it is -127.5, and 2 * 127.5 - 127.5
    // = 127.5. A brightness of 1.2 adds 20 to each channel.
    return (setting.colorize ? colorize(*setting.colorize, setting.amount) : ColorMatrix{})
        .then(mix(setting.contrast, {}, 127.5 * (1 - setting.contrast)))
        .then(mix(1, {}, 100 * (setting.brightness - 1)))
        .then(saturate(setting.saturation))
        .then(turnHue(setting.hue));
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const
{
    ColorMatrix product;
    for (std::size_t out = 0; out < 3; ++out) {
        const auto& weights = next.rows[out];
        for (std::size_t in = 0; in < 4; ++in)
            product.rows[out][in] = weights[0] * rows[0][in] + weights[1] * rows[1][in] + weights[2] * rows[2][in];
        product.rows[out][3] += weights[3];
    }
    return product;
}

} // namespace zepta
