/*
 * Checks when the user is asked to rate the app, and what each answer means for later saves. A new
 * `RateBox` is made for every save, so the count, the time of the last prompt and a final answer
 * have to outlast the object.
 */
#include "services/RateBox.h"

#include "support/ModelFixture.h"

namespace zepta {

namespace {

struct RateBoxTest : ModelFixture {
    /// Each save happens in a run of its own. Answers how many of them brought the prompt up.
    int save(int times, const QString& answer = Config::RATEBOX_PROMPT_BUTTON_RATE_LATER)
    {
        int prompts = 0;
        while (times-- > 0) {
            RateBox rateBox(appVO, device, scheduler, storeId);
            rateBox.incrementEventCount();
            if (dialogs.isOpen()) {
                ++prompts;
                dialogs.press(answer);
            }
        }
        return prompts;
    }

    QString storeId = "123";
};

TEST_F(RateBoxTest, AsksAtTheTenthSaveAndAgainAfterTwoDays)
{
    EXPECT_EQ(save(9), 0);
    EXPECT_EQ(save(1), 1);
    scheduler.advance(47h);
    EXPECT_EQ(save(20), 0);
    scheduler.advance(1h);
    // The full 48 hours have passed, so the first of these saves asks. The answer "later" starts
    // the wait again, and the second save stays silent.
    EXPECT_EQ(save(2), 1);
    EXPECT_THAT(links.opened, testing::IsEmpty());
}

TEST_F(RateBoxTest, AYesOrANeverIsFinal)
{
    for (const QString& answer : {Config::RATEBOX_PROMPT_BUTTON_RATE_NOW, Config::RATEBOX_PROMPT_BUTTON_RATE_NEVER}) {
        // Without this the second answer would be tried on a user whose first one was already
        // final.
        RateBox(appVO, device, scheduler, storeId).resetConditions();
        EXPECT_EQ(save(10, answer), 1);
        scheduler.advance(100h);
        EXPECT_EQ(save(20), 0);
    }
    // Two prompts were answered but one page was opened, as only the yes leads to the store.
    EXPECT_THAT(links.opened, testing::ElementsAre(Config::APP_STORE_ANDROID));
}

TEST_F(RateBoxTest, StaysSilentWithoutAStorePage)
{
    storeId.clear();
    EXPECT_EQ(save(30), 0);
}

} // namespace

} // namespace zepta
