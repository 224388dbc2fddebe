/// How swipes leaf through a ring of pages.
#pragma once

#include "platform/scene/TouchEvent.h"

#include <cstddef>

namespace zepta {

/// A swipe to the left asks for the next page (+1), one to the right for the previous (-1), a vertical one for none.
inline int pageStep(SwipeDirection direction)
{
    if (direction == SwipeDirection::left)
        return +1;
    return direction == SwipeDirection::right ? -1 : 0;
}

/// The first page follows the last, and the last comes before the first.
inline int wrapped(int index, std::ptrdiff_t count)
{
    return static_cast<int>((index + count) % count);
}

} // namespace zepta
