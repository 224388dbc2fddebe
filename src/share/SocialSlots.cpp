/*
 * Fills the row from the device's abilities, moving Facebook to the first place that needs it and
 * giving the online slot what remains.
 */
#include "share/SocialSlots.h"

namespace zepta {

SocialSlots chooseSocialSlots(const SocialAbilities& can)
{
    using enum ShareTarget;

    const SocialSlot first{can.instagram ? instagram : facebook};
    // With Instagram and Facebook but no tweet sheet, Facebook takes the second place, and the
    // online slot goes to Pinterest or mail.
    const bool facebookIsSecond = !can.tweetSheet && can.facebook && first.target != facebook;
    const SocialSlot second = facebookIsSecond ? SocialSlot{facebook} : SocialSlot{twitter, can.tweetSheet};
    const SocialSlot mail{email, can.mail};

    SocialSlot online = mail;
    if (can.facebook && first.target != facebook && !facebookIsSecond)
        online = {facebook};
    else if (can.facebook)
        online = {can.pinterest ? pinterest : email};

    return {first, second, online, mail, {share, can.shareSheet}};
}

} // namespace zepta
