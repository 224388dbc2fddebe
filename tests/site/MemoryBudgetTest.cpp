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
/// Shares that are reckoned to be given back at once, which wait for as long as their deadlines let them.
constexpr MemoryBudget::Pace AT_ONCE{0};

void awaitWaiting(MemoryBudget& budget, int shares)
{
    for (const auto end = Clock::now() + 10s; budget.waiting() < shares && Clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(budget.waiting(), shares);
}

TEST(SiteMemoryBudget, AShareThatGivesUpAtItsDeadlineLeavesItsPlaceToTheNext)
{
    MemoryBudget budget(100, 4, AT_ONCE);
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
    MemoryBudget budget(100, 4, AT_ONCE);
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
    MemoryBudget budget(100, 4, AT_ONCE);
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

TEST(SiteMemoryBudget, RefusesAtOnceAShareThatCouldNotBeGivenBackByItsDeadlineAndLetsWaitAllThatCould)
{
    // A share of the whole total is reckoned to be held for a second.
    MemoryBudget budget(100, 100, 10ms);
    std::optional<MemoryBudget::Share> held = budget.take(100, LATER);
    // Each one more is given back a second later: nine within ten seconds.
    const auto deadline = Clock::now() + 10s;
    std::vector<std::future<bool>> waiting;
    for (int i = 0; i < 9; ++i) {
        waiting.push_back(std::async(std::launch::async, [&] { return budget.take(100, deadline).has_value(); }));
        awaitWaiting(budget, i + 1);
    }

    const auto start = Clock::now();
    EXPECT_FALSE(budget.take(100, deadline));
    EXPECT_LT(Clock::now() - start, 100ms);
    held.reset();
    for (auto& share : waiting)
        EXPECT_TRUE(share.get());
}

TEST(SiteMemoryBudget, ReckonsThePaceFromTheSharesGivenBack)
{
    MemoryBudget budget(100, 100, 10ms);
    // Behind a share of the whole total, reckoned to be held for a second at first, one that is to be given back within
    // one and a half waits only at a higher pace.
    const auto waitsBehindAnother = [&] {
        std::optional<MemoryBudget::Share> held = budget.take(100, LATER);
        auto next = std::async(std::launch::async, [&] { return budget.take(100, Clock::now() + 1500ms).has_value(); });
        if (next.wait_for(200ms) == std::future_status::ready)
            return next.get();
        held.reset();
        return next.get();
    };
    EXPECT_FALSE(waitsBehindAnother());

    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(budget.take(100, LATER));
    EXPECT_TRUE(waitsBehindAnother());
}

TEST(SiteMemoryBudget, LetsSmallSharesHeldFarLongerThanTheirBytesTellSlowThePaceLittle)
{
    MemoryBudget budget(100, 100, 10ms);
    // Each held thirty times as long as reckoned, which in full would almost double the pace.
    for (int i = 0; i < 3; ++i) {
        const auto share = budget.take(1, LATER);
        std::this_thread::sleep_for(300ms);
    }

    // Behind a share held for a second, one more is given back after two.
    std::optional<MemoryBudget::Share> held = budget.take(100, LATER);
    auto next = std::async(std::launch::async, [&] { return budget.take(100, Clock::now() + 2500ms).has_value(); });
    EXPECT_NE(next.wait_for(200ms), std::future_status::ready);
    held.reset();
    EXPECT_TRUE(next.get());
}

} // namespace
} // namespace zepta
