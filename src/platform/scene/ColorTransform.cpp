/*
 * Makes colour transforms and blends between them; each function returns a new value and leaves
 * its operands as they were.
 */
#include "platform/scene/ColorTransform.h"

#include <cmath>

namespace zepta {

ColorTransform ColorTransform::tint(QRgb color, double amount)
{
    const double own = 1 - amount;
    // With amount 0.25 and a red of 200, a channel value of 100 becomes 0.75 * 100 + 50 = 125.
    return {{own, own, own}, {amount * qRed(color), amount * qGreen(color), amount * qBlue(color)}};
}

ColorTransform ColorTransform::exposure(double exposure)
{
    // The multipliers stay at 1, so an exposure of 1.2 adds 51 to every channel.
    const double offset = 255 * (exposure - 1);
    return {.offsets = {offset, offset, offset}};
}

ColorTransform ColorTransform::withOffset(Channel channel, double offset) const
{
    ColorTransform result = *this;
    result.offsets[channel] = offset;
    return result;
}

ColorTransform ColorTransform::towards(const ColorTransform& target, double progress) const
{
    ColorTransform result;
    for (const Channel channel : {red, green, blue}) {
        result.multipliers[channel] = std::lerp(multipliers[channel], target.multipliers[channel], progress);
        result.offsets[channel] = std::lerp(offsets[channel], target.offsets[channel], progress);
    }
    return result;
}

} // namespace zepta
