/*
 * Checks which targets chooseSocialSlots() puts in the share row when abilities are missing. The
 * row is compared as one string, so order, repeats and greyed slots all count.
 */
#include "share/SocialSlots.h"

#include "support/Printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zepta {
namespace {

/// The slots of a device that can do everything but what is listed; a greyed one is in brackets.
QString slotsWithout(std::initializer_list<bool SocialAbilities::*> missing)
{
    // Starts with every ability on; the member pointers then switch off the ones named by the
    // caller.
    SocialAbilities can{true, true, true, true, true, true};
    for (const auto ability : missing)
        can.*ability = false;
    QStringList ids;
    for (const auto [target, active] : chooseSocialSlots(can))
        ids << (active ? idOf(target) : '(' + idOf(target) + ')');
    return ids.join(' ');
}

TEST(SocialSlots, FallBackSoThatTheRowHasNoGapAndOneFacebookAtMost)
{
    using Can = SocialAbilities;
    // The row keeps five slots in every case. Without instagram, facebook moves to the first slot
    // and pinterest takes the third, so facebook does not appear twice. If the tweet sheet is
    // missing too, twitter stays but greyed, since facebook already stands in front.
    EXPECT_EQ(slotsWithout({}), "instagram twitter facebook email share");
    EXPECT_EQ(slotsWithout({&Can::instagram}), "facebook twitter pinterest email share");
    EXPECT_EQ(slotsWithout({&Can::instagram, &Can::tweetSheet}), "facebook (twitter) pinterest email share");
    EXPECT_EQ(slotsWithout({&Can::instagram, &Can::facebook}), "facebook twitter email email share");
    EXPECT_EQ(slotsWithout({&Can::tweetSheet}), "instagram facebook pinterest email share");
    EXPECT_EQ(slotsWithout({&Can::tweetSheet, &Can::pinterest, &Can::mail}), "instagram facebook email (email) share");
    EXPECT_EQ(slotsWithout({&Can::tweetSheet, &Can::facebook, &Can::mail, &Can::shareSheet}),
              "instagram (twitter) (email) (email) (share)");
}

} // namespace
} // namespace zepta
