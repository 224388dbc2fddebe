/*
 * Looks the id up by the enumerator's value, so the names must keep the order of the enumerators.
 */
#include "display/BarButton.h"

#include <array>

namespace zepta {

QString nameOf(BarButton button)
{
    static constexpr std::array names{"devicegallery", "new",  "newsfeed", "discard", "plus",
                                      "back",          "shop", "effect",   "save",    "share"};
    return names.at(static_cast<std::size_t>(button));
}

} // namespace zepta
