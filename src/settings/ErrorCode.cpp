/*
 * Turns an error code into the sentence the user reads, and a code's name back into the code. Both
 * directions share one constant table, in which a row's position is the number of its code.
 * `messageOf` indexes the table directly, while `errorCodeNamed` searches the names and converts
 * the position it finds. The table is built during static initialisation, so a static initialiser
 * in another source file must not count on it being filled.
 */
#include "settings/ErrorCode.h"

#include <algorithm>

namespace zepta {

// Rows must stand in the order of the enumerators: swapping two rows compiles, but shows the wrong
// sentence. A seventeenth row needs a larger count here and in the header, while a dropped row
// leaves an empty one at the end.
const std::array<Config::Message, 16> Config::MESSAGES{{
    {"generic_error",
     "I tried. I tried so hard.\nBut I failed... :(\nWhatever you did, please try again later, please."},
    {"shop_error", "There was some error while loading the store info. Try again later, please."},
    {"error_upload", "Can't connect to the ZEPTA homebase.\nThe tech-monkeys are on their way working it out.\n\nTry "
                     "uploading again later, please."},
    {"network_error", "You seem to be very offline. Please check your internet-connection."},
    {"error_cameraroll", "Oh no! I am not allowed to access your gallery! Sorry... :("},
    {"error_cameraroll_file", "I sadly can not load images from the cloud, that are not physically on your device.\n "
                              "You know, like 'technically'...\n I try to improve that in the future. Promise!"},
    {"no_photo_taken", "You might consider to take a photo to proceed."},
    {"basic_error",
     "I am sorry. Something went very wrong. I mean, like 'technically'. I will try harder next time. Promise!"},
    {"share_error", "I tried to share the image. But sadly it didn't work out. Try again later, please."},
    {"upload_timeout", "Your upload literally seems to take forever. Try again later, please."},
    {"browse_canceled", "Browsing your gallery has been canceled."},
    {"add_bitmapdata_unsupported", "Importing images is not supported on your device. Sorry... :("},
    {"camera_error", "Oh no! I cannot access your camera... Sorry! "},
    {"tumblr_error", "I can't fetch the Tumblr gallery right now. Please try again later, please."},
    {"error_newsfeed", "I can't get my hands on the latest newsfeed data. I'll try harder.\nMeanwhile make some "
                       "awesome creations yourself."},
    {"db_error", "Error connecting to the ZEPTA homebase.\nThe tech-monkeys are on their way working it out.\n\nTry "
                 "uploading again later, please."},
}};

// The reference points into the table, so nothing is copied and the caller may keep it while the
// program runs.
const QString& messageOf(ErrorCode code)
{
    // `at` checks the range: a number cast to ErrorCode that has no row, such as 16, throws
    // std::out_of_range.
    return Config::MESSAGES.at(static_cast<std::size_t>(code)).message;
}

// Compares the whole name, including case, row by row.
ErrorCode errorCodeNamed(const QString& errorcode)
{
    // The projection makes the search compare just the `errorcode` of each row; the first match
    // wins.
    const auto* row = std::ranges::find(Config::MESSAGES, errorcode, &Config::Message::errorcode);
    // The distance from the start is the code: "network_error" is found at distance 3, which is
    // `ErrorCode::network_error`.
    return row == Config::MESSAGES.end() ? ErrorCode::generic_error
                                         : static_cast<ErrorCode>(row - Config::MESSAGES.begin());
}

} // namespace zepta
