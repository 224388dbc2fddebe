#pragma once

namespace zepta {

/// The curves that a tween can follow.
enum class Ease { linear, sineIn, sineOut, sineInOut, quadOut, backIn, backOut };

/// The value of the curve at `progress` (0 to 1); the back curves leave that range on the way.
double eased(Ease ease, double progress);

} // namespace zepta
