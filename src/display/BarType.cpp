/*
 * Holds two tables: one leads from a section to the bar it starts with, the other from a bar type
 * to its buttons. The second has rows that the first never leads to, such as `newPhoto` and
 * `checkout_done`. `MainMenue` reads a layout to place the buttons, to disable some of them and to
 * decide whether to ask for the count.
 */
#include "display/BarType.h"

namespace zepta {

BarType barTypeOf(Section section)
{
    // clang-format off
    switch (section) {
    case Section::tumblr:        return BarType::tumblr;
    case Section::usergallery:   return BarType::usergallery;
    case Section::newsfeed:      return BarType::newsfeed;
    case Section::home:          return BarType::home;
    case Section::camera:        return BarType::camera;
    case Section::share:         return BarType::share;
    case Section::error:         return BarType::error;
    case Section::result:        return BarType::result;
    case Section::devicegallery: return BarType::devicegallery;
    case Section::webview:       return BarType::webview;
    case Section::shop:          return BarType::shop;
    case Section::checkout:      return BarType::checkout;
    case Section::sharepurchase: return BarType::sharepurchase;
    // These sections have no bar of their own and end at the `empty` type, whose layout has no
    // buttons.
    case Section::intro:
    case Section::cameraRoll:
    case Section::cameraRemix:   break;
    }
    // clang-format on
    return BarType::empty;
}

BarLayout BarLayout::of(BarType type)
{
    using enum BarButton;
    constexpr bool asksCount = true;
    // clang-format off
    switch (type) {
    // The list in braces disables by position: 1 is the second button from the left, here
    // `newPhoto`.
    case BarType::home:           return {devicegallery, newPhoto, newsfeed, {1}, asksCount};
    case BarType::camera:         return {devicegallery, newPhoto, newsfeed, {0, 1, 2}};
    case BarType::devicegallery:  return {discard,       newPhoto, plus};
    case BarType::shop:           return {back,          newPhoto, shop,     {2}};
    case BarType::result:         return {discard,       effect,   save};
    case BarType::share:
    case BarType::sharepurchase:
    case BarType::webview:        return {devicegallery, newPhoto, newsfeed, {},  asksCount};
    case BarType::newPhoto:       return {devicegallery, share,    newsfeed, {},  asksCount};
    case BarType::checkout:       return {back};
    case BarType::checkout_done:  return {devicegallery, newPhoto, share,    {},  asksCount};
    case BarType::usergallery:    return {devicegallery, newPhoto, share,    {2}};
    case BarType::newsfeed:
    case BarType::newsfeed_share: return {devicegallery, newPhoto, plus,     {2}};
    case BarType::emailinput:     return {devicegallery, newPhoto, share};
    case BarType::devicegallery_empty:
    case BarType::tumblr:
    // The field is named because a plain list would fill `left` first. The button stands in the
    // centre, yet its index in the bar is 0, as it is the only one.
    case BarType::error:          return {.middle = newPhoto};
    case BarType::empty:          break;
    }
    // clang-format on
    return {};
}

} // namespace zepta
