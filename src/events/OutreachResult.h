/// How something that was handed to a social network ended.
#pragma once

#include <QString>

#include <cstdint>

namespace zepta {

struct OutreachResult {
    enum class Id : std::uint8_t {
        FB_DIALOG_CANCELED,
        FB_DIALOG_FAILED,
        FB_DIALOG_FINISHED,
        FB_POST_PHOTO_SUCCESS,
        FB_LOGGED_IN,
        FB_LOGGED_OUT,
        FB_LOGIN_CANCELED,
        FB_LOGIN_FAILED,
        FB_REQUEST_FAILED,
        FB_REQUEST_RESPONSE,
        TW_DIALOG_CANCELED,
        TW_DIALOG_FAILED,
        TW_DIALOG_FINISHED,
        MAIL_CANCELED,
        MAIL_FAILED,
        MAIL_SAVED,
        MAIL_SENT,
        SHARE_FINISHED,
        SHARE_CANCELED,
    };

    /// The id as analytics records it.
    QString name() const;
    /// The network that analytics files the result under.
    QString network() const;

    Id id;
    QString message{}; ///< The service's error text, which the user never sees.
    QString type{};    ///< The graph path of an answered Facebook request.
};

} // namespace zepta
