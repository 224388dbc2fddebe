#include "MemoryBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace zepta {
namespace {

using namespace std::chrono_literals;
using site::MemoryBudget;
using Clock = MemoryBudget::Clock;

const auto LATER = Clock::now() + 1h;

void awaitWaiting(MemoryBudget& budget, int shares)
{
    for (const auto end = Clock::now() + 10s; budget.waiting() < shares && Clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(budget.waiting(), shares);
}

TEST(SiteMemoryBudget, AShareThatGivesUpAtItsDeadlineLeavesItsPlaceToTheNext)
{
    MemoryBudget budget(100, 4);
    const auto held = budget.take(60, LATER);
    ASSERT_TRUE(held);

    const auto deadline = Clock::now() + 1s;
    auto large = std::async(std::launch::async, [&] { return budget.take(60, deadline).has_value(); });
    awaitWaiting(budget, 1);
    // It would fit, but comes later. Unless the place is handed on, it waits in vain.
    auto small = std::async(std::launch::async, [&] {
        const bool taken = budget.take(30, deadline + 5s).has_value();
        return std::pair(taken, Clock::now());
    });
    awaitWaiting(budget, 2);

    EXPECT_FALSE(large.get());
    const auto [taken, at] = small.get();
    EXPECT_TRUE(taken);
    EXPECT_GE(at, deadline);
    EXPECT_EQ(budget.waiting(), 0);
}

TEST(SiteMemoryBudget, RefusesAtOnceWhileAsManyWaitAsMayAndServesThoseInTurn)
{
    MemoryBudget budget(100, 4);
    std::optional<MemoryBudget::Share> held = budget.take(100, LATER);
    std::vector<std::future<bool>> waiting;
    for (int i = 0; i < 4; ++i)
        waiting.push_back(std::async(std::launch::async, [&] { return budget.take(50, LATER).has_value(); }));
    awaitWaiting(budget, 4);

    const auto start = Clock::now();
    EXPECT_FALSE(budget.take(1, LATER));
    EXPECT_LT(Clock::now() - start, 1s);

    held.reset();
    for (auto& share : waiting)
        EXPECT_TRUE(share.get());
    EXPECT_TRUE(budget.take(100, Clock::now()));
}

TEST(SiteMemoryBudget, SharesThatHaveBeenGivenUpLeaveTheirPlacesWithinAMoment)
{
    MemoryBudget budget(100, 4);
    std::optional<MemoryBudget::Share> held = budget.take(100, LATER);
    std::atomic<bool> gone = false;
    std::vector<std::future<bool>> abandoned;
    for (int i = 0; i < 4; ++i)
        abandoned.push_back(std::async(
            std::launch::async, [&] { return budget.take(50, LATER, [&] { return gone.load(); }).has_value(); }));
    awaitWaiting(budget, 4);
    ASSERT_FALSE(budget.take(1, LATER));

    const auto start = Clock::now();
    gone = true;
    for (auto& share : abandoned)
        EXPECT_FALSE(share.get());
    EXPECT_LT(Clock::now() - start, 1s);
    auto next = std::async(std::launch::async, [&] { return budget.take(100, LATER).has_value(); });
    awaitWaiting(budget, 1);
    held.reset();
    EXPECT_TRUE(next.get());
}

} // namespace
} // namespace zepta
