#pragma once

#include <cmath>

namespace zepta {

/// Whole-pixel centring: the spare room is cut to a whole number and halved downwards, so 7.6 gives 3 and -5 gives -3.
inline double half(double spare)
{
    return std::floor(std::trunc(spare) / 2);
}

} // namespace zepta
