/// Where a button of the share menu sends the picture.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zepta {

enum class ShareTarget : std::uint8_t { zepta, shop, facebook, twitter, pinterest, instagram, email, share };

/// The id of the target's button.
QString idOf(ShareTarget target);
std::optional<ShareTarget> shareTargetOf(const QString& id);

} // namespace zepta
