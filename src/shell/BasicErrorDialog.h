/// Tells the user that a file could not be saved or deleted.
#pragma once

#include "platform/device/Dialogs.h"
#include "settings/Config.h"

namespace zepta {

inline void showBasicError(Dialogs& dialogs)
{
    dialogs.inform(Config::ND_BASIC_ERROR_TITLE, messageOf(ErrorCode::basic_error), Config::ND_BASIC_ERROR_PROCEED);
}

} // namespace zepta
