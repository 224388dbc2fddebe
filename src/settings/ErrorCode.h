/// What the error section can tell the user.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace zepta {

/// Each code is the number of its row in `Config::MESSAGES`.
enum class ErrorCode : std::uint8_t {
    generic_error,
    shop_error,
    error_upload,
    network_error,
    error_cameraroll,
    error_cameraroll_file,
    no_photo_taken,
    basic_error,
    share_error,
    upload_timeout,
    browse_canceled,
    add_bitmapdata_unsupported,
    camera_error,
    tumblr_error,
    error_newsfeed,
    db_error,
};

namespace Config {

struct Message {
    QString errorcode;
    QString message;
};

extern const std::array<Message, 16> MESSAGES;

} // namespace Config

const QString& messageOf(ErrorCode code);

/// The code that a server's reply names; `generic_error` for any text without a row.
ErrorCode errorCodeNamed(const QString& errorcode);

} // namespace zepta
