#pragma once

#include <QString>
#include <cstdint>

namespace zepta {

/// The buttons that the menu bar can show.
enum class BarButton : std::uint8_t {
    devicegallery,
    newPhoto,
    newsfeed,
    discard,
    plus,
    back,
    shop,
    effect,
    save,
    share
};

/// The button's id, which is also the label of its artwork frame and its name in analytics.
QString nameOf(BarButton button);

} // namespace zepta
