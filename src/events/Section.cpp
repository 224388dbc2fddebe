/*
 * Looks up a section's text by its position in the enum, so `webview`, number 12, gives "webview";
 * both lists must change together.
 */
#include "events/Section.h"

#include <array>

namespace zepta {

QString nameOf(Section section)
{
    static constexpr std::array NAMES{
        "intro", "tumblr", "usergallery", "newsfeed",      "home",    "camera", "cameraRoll", "cameraRemix",
        "share", "error",  "result",      "devicegallery", "webview", "shop",   "checkout",   "sharepurchase"};
    static_assert(NAMES.size() == static_cast<std::size_t>(Section::sharepurchase) + 1);
    return NAMES.at(static_cast<std::size_t>(section));
}

} // namespace zepta
