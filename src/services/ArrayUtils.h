/// Shuffles lists.
#pragma once

#include "platform/time/Random.h"

#include <utility>

namespace zepta::ArrayUtils {

/// Sattolo's shuffle, in place: no element of a list of two or more stays where it was.
template <class List>
List& randomize(List& list, Random& random)
{
    for (auto i = std::ssize(list) - 1; i > 0; --i)
        std::swap(list[i], list[random.below(i)]);
    return list;
}

} // namespace zepta::ArrayUtils
