#pragma once

#include <QRgb>
#include <array>
#include <optional>

namespace zepta {

/// One colour-matrix setting. Its keys combine in the order colorize, contrast, brightness, saturation, hue.
struct ColorSetting {
    double saturation = 1;
    double contrast = 1;
    double brightness = 1;
    double hue = 0; ///< degrees
    std::optional<QRgb> colorize;
    double amount = 1; ///< the share of the colourised pixel
};

/// An affine map of unpremultiplied red, green and blue (0 to 255). Alpha is never changed.
struct ColorMatrix {
    static ColorMatrix from(const ColorSetting& setting);

    /// This map followed by `next`, with no clamping between them.
    ColorMatrix then(const ColorMatrix& next) const;

    bool operator==(const ColorMatrix&) const = default;

    /// For each output channel: the weights of red, green and blue, and an offset.
    std::array<std::array<double, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
};

} // namespace zepta
