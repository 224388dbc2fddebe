/// Which network each button of the social row serves, so that the row has no gap on any device.
#pragma once

#include "share/ShareTarget.h"

#include <array>

namespace zepta {

/// What the device can share with.
struct SocialAbilities {
    bool instagram = false;
    bool tweetSheet = false;
    bool facebook = false;
    bool pinterest = false;
    bool mail = false;
    bool shareSheet = false;
};

struct SocialSlot {
    ShareTarget target;
    bool active = true;
};

/// The third slot is for a picture that is online; the fourth takes its place for one that is not.
using SocialSlots = std::array<SocialSlot, 5>;

SocialSlots chooseSocialSlots(const SocialAbilities& can);

} // namespace zepta
