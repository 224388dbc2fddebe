/// The screens that the app moves between.
#pragma once

#include <QString>

#include <cstdint>

namespace zepta {

/// In the order in which the sections are created.
enum class Section : std::uint8_t {
    intro,
    tumblr,
    usergallery,
    newsfeed,
    home,
    camera,
    cameraRoll,
    cameraRemix,
    share,
    error,
    result,
    devicegallery,
    webview,
    shop,
    checkout,
    sharepurchase,
};

QString nameOf(Section section);

} // namespace zepta
