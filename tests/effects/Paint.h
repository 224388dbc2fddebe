#pragma once

#include "Rendering.h"

namespace zepta::test {

/// A colour that is worked out by hand, one layer after the other.
struct Paint {
    Paint under(QRgb layer, double alpha = 1) const
    {
        return mixed(layer, alpha, [](double l, double) { return l; });
    }
    Paint plus(QRgb layer, double alpha = 1) const
    {
        return mixed(layer, alpha, [](double l, double b) { return std::min(l + b, 1.0); });
    }
    Paint times(QRgb layer) const { return mixed(layer, 1, std::multiplies{}); }
    Paint lightened(QRgb layer) const
    {
        return mixed(layer, 1, [](double l, double b) { return std::max(l, b); });
    }
    Paint inHardLight(QRgb layer, double alpha = 1) const
    {
        return mixed(layer, alpha, [](double l, double b) { return l <= 0.5 ? 2 * l * b : 1 - (2 - 2 * l) * (1 - b); });
    }
    Paint inverted(double alpha = 1) const { return under(~rgb, alpha); }

    QRgb rgb;

private:
    template <class Blend>
    Paint mixed(QRgb layer, double alpha, Blend blend) const
    {
        const auto channel = [&](int (*of)(QRgb)) {
            const double beneath = of(rgb) / 255.0;
            return qRound(255 * std::lerp(beneath, blend(of(layer) / 255.0, beneath), alpha));
        };
        return {qRgb(channel(qRed), channel(qGreen), channel(qBlue))};
    }
};

/// The coded photo at (u, v), in fractions of its size.
inline Paint photo(double u, double v, const ColorSetting& setting = {})
{
    return {adjusted(codeAt({u, v}), setting)};
}

/// A point of the canvas, in fractions of its size, and what it has to show.
struct Spot {
    double x, y;
    Paint paint;
};

inline constexpr QRgb carried = 0xC04020;

inline void expectSpots(const char* className, QSize size, const std::vector<Spot>& spots)
{
    const Rendering rendering(className, codedPhoto(size), EffectColorVO{.myColor1 = carried});
    for (const auto& [x, y, paint] : spots)
        expectColor(className, rendering, {x, y}, paint.rgb);
}

} // namespace zepta::test
