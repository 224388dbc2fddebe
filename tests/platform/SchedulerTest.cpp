/*
 * Moves a scheduler by hand through simulated time, and checks that callbacks run at the moment
 * they were due, not at the end of the advance, and that frames are wanted only while a tween is
 * moving.
 */
#include "platform/time/Scheduler.h"

#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::ElementsAre;

TEST(Scheduler, RunsWorkInOrderAtItsExactTime)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    const auto note = [&](const char* name) {
        return [&, name] { log.push_back(name + std::to_string(scheduler.now() / 1ms)); };
    };
    Handles work;
    work += scheduler.every(0.2s, note("tick "));
    // Due at 0.1 s, it adds work due 0.2 s later, which still runs, at 300, within the same
    // advance.
    work += scheduler.after(0.1s, [&] { work += scheduler.after(0.2s, note("chained ")); });
    work += scheduler.tween({.duration = 0.3s, .delay = 0.05s, .onComplete = note("tween ")}, [](double) {});
    // Clears the handles at 450, so neither the work added after it for the same moment nor the
    // tick of 600 runs.
    work += scheduler.after(0.45s, [&] { work.clear(); });
    work += scheduler.after(0.45s, note("cancelled "));

    scheduler.advance(10s);
    EXPECT_THAT(log, ElementsAre("tick 200", "chained 300", "tween 350", "tick 400"));
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

TEST(Scheduler, WantsFramesOnlyWhileATweenMoves)
{
    Scheduler scheduler;
    std::vector<double> steps;
    const Handle tween = scheduler.tween({.duration = 1s, .ease = Ease::backOut, .delay = 1s},
                                         [&](double progress) { steps.push_back(progress); });
    EXPECT_FALSE(scheduler.wantsFrames());
    EXPECT_EQ(scheduler.nextDue(), 1s);

    scheduler.advance(1.5s);
    EXPECT_TRUE(scheduler.wantsFrames());
    EXPECT_GT(steps.back(), 1) << "overshoots";

    scheduler.advance(1s);
    EXPECT_FALSE(scheduler.wantsFrames());
    // The second of delay adds no steps of its own, or there would be about 120.
    EXPECT_NEAR(static_cast<double>(steps.size()), 61, 1);
    EXPECT_EQ(steps.back(), 1);
}

} // namespace
} // namespace zepta
