#pragma once

#include "platform/scene/BlendMode.h"
#include "platform/scene/ColorMatrix.h"

#include <span>

/// Arithmetic on runs of premultiplied pixels. Every loop is free of branches, so that the compiler vectorises it.
namespace zepta::pixels {

/// `a` and `b` mixed, with `weight` (0 to 256) of `b`. Red and blue, and alpha and green, share a multiplication.
inline QRgb mix(QRgb a, QRgb b, unsigned weight)
{
    constexpr QRgb pair = 0x00FF00FF;
    const auto mixPair = [weight](QRgb p, QRgb q) {
        return (p & pair) * (256 - weight) + (q & pair) * weight + 0x00800080;
    };
    return (mixPair(a, b) >> 8 & pair) | (mixPair(a >> 8, b >> 8) & ~pair);
}

/// `source` may be `target`'s own pixels.
void mix(const QRgb* a, const QRgb* b, unsigned weight, std::span<QRgb> target);
void fade(const QRgb* source, double alpha, std::span<QRgb> target);
void recolor(const QRgb* source, const ColorMatrix& matrix, std::span<QRgb> target);

/// Lays `source` on `target`.
void blend(const QRgb* source, BlendMode mode, std::span<QRgb> target);

QRgb average(std::span<const QRgb> pixels);

} // namespace zepta::pixels
