#pragma once

#include <QRgb>
#include <array>

namespace zepta {

/// A multiplier and an offset for each of red, green and blue (0 to 255). It acts after the colour matrix.
struct ColorTransform {
    enum Channel { red, green, blue };

    /// Moves every channel towards `color` by the share `amount`; at 1 the result is that solid colour.
    static ColorTransform tint(QRgb color, double amount = 1);
    /// Above 1 lighter, below 1 darker.
    static ColorTransform exposure(double exposure);

    /// The same transform with one channel's offset replaced.
    ColorTransform withOffset(Channel channel, double offset) const;
    /// The transform that lies `progress` of the way to `target`.
    ColorTransform towards(const ColorTransform& target, double progress) const;

    bool operator==(const ColorTransform&) const = default;

    std::array<double, 3> multipliers{1, 1, 1};
    std::array<double, 3> offsets{0, 0, 0};
};

} // namespace zepta
