#pragma once

#include <memory>

namespace zepta {

/// How nodes of the display tree are held: by their parent, by what they mask, and by whoever else needs them.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments)
{
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

} // namespace zepta
