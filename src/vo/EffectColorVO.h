/// Carries the colours that a shape drew by chance from its preview to its full-size render.
#pragma once

#include <QRgb>

namespace zepta {

struct EffectColorVO {
    QRgb myColor1 = 0;
    QRgb myColor2 = 0;
    QRgb myColor3 = 0;

    bool operator==(const EffectColorVO&) const = default;
};

} // namespace zepta
