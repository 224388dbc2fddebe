/*
 * Turns a result's id into its analytics texts through one table, which both methods index by the
 * numeric value of the id.
 */
#include "events/OutreachResult.h"

#include <array>

namespace zepta {

namespace {

struct Names {
    const char* id;
    const char* network;
};

/// In the order of the ids.
constexpr auto NAMES = std::to_array<Names>({
    {"FB_DIALOG_CANCELED", "facebook"},
    {"FB_DIALOG_FAILED", "unknown"},
    {"FB_DIALOG_FINISHED", "facebook"},
    {"FB_POST_PHOTO_SUCCESS", "facebook"},
    {"FB_LOGGED_IN", "facebook"},
    {"FB_LOGGED_OUT", "facebook"},
    {"FB_LOGIN_CANCELED", "facebook"},
    {"FB_LOGIN_FAILED", "facebook"},
    {"FB_REQUEST_FAILED", "facebook"},
    {"FB_REQUEST_RESPONSE", "facebook"},
    {"TW_DIALOG_CANCELED", "twitter"},
    {"TW_DIALOG_FAILED", "unknown"},
    {"TW_DIALOG_FINISHED", "twitter"},
    {"MAIL_CANCELED", "unknown"},
    {"MAIL_FAILED", "unknown"},
    {"MAIL_SAVED", "unknown"},
    {"MAIL_SENT", "mail"},
    {"SHARE_FINISHED", "share"},
    {"SHARE_CANCELED", "share"},
});
// SHARE_CANCELED is 18, so 19 rows are required. This checks the length, not the order, and relies
// on SHARE_CANCELED being the last id.
static_assert(NAMES.size() == static_cast<std::size_t>(OutreachResult::Id::SHARE_CANCELED) + 1);

} // namespace

QString OutreachResult::name() const
{
    return NAMES[static_cast<std::size_t>(id)].id;
}

QString OutreachResult::network() const
{
    // Not simply the prefix of the id: FB_DIALOG_FAILED gives "unknown", while FB_LOGIN_FAILED
    // gives "facebook".
    return NAMES[static_cast<std::size_t>(id)].network;
}

} // namespace zepta
