/// The record that the product site keeps of a user.
#pragma once

#include <QString>

namespace zepta {

struct UserDataVO {
    QString email; ///< The user name, which may be an identifier rather than an address.
    QString guid;
    QString deviceid;
    QString tooltipSeen;
    QString shakeNotificationSeen;
    QString submittedImages; ///< Travels only from the site to the app.
};

} // namespace zepta
