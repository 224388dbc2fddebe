/*
 * Converts between targets and button ids by position in one table.
 */
#include "share/ShareTarget.h"

#include <algorithm>
#include <array>

namespace zepta {

namespace {

// Has to keep the order of the ShareTarget enumerators: "twitter" at index 3 is
// ShareTarget::twitter. A new target needs its entry at the same position.
constexpr std::array IDS{"zepta", "shop", "facebook", "twitter", "pinterest", "instagram", "email", "share"};

} // namespace

QString idOf(ShareTarget target)
{
    return IDS[static_cast<std::size_t>(target)];
}

std::optional<ShareTarget> shareTargetOf(const QString& id)
{
    const auto found = std::find(IDS.begin(), IDS.end(), id);
    if (found == IDS.end())
        return std::nullopt;
    return static_cast<ShareTarget>(found - IDS.begin());
}

} // namespace zepta
