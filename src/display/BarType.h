#pragma once

#include "display/BarButton.h"
#include "events/Section.h"

#include <optional>
#include <vector>

namespace zepta {

/// The sets of buttons that the menu bar is built with: one for most sections, and a few for states within one.
enum class BarType : std::uint8_t {
    empty,
    home,
    camera,
    devicegallery,
    devicegallery_empty,
    shop,
    result,
    share,
    sharepurchase,
    newPhoto,
    webview,
    checkout,
    checkout_done,
    tumblr,
    usergallery,
    newsfeed,
    newsfeed_share,
    emailinput,
    error,
};

/// The bar that a section starts with.
BarType barTypeOf(Section section);

/// What a bar type is made of.
struct BarLayout {
    static BarLayout of(BarType type);

    std::optional<BarButton> left, middle, right;
    std::vector<int> disabled; ///< Counted among the buttons that there are.
    bool asksCount = false;    ///< Whether building the bar refreshes the count of new submissions.
};

} // namespace zepta
