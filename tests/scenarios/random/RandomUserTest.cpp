// Other runs than the short set:
//   ZEPTA_SEEDS=1000-1999 ZEPTA_ACTIONS=500 scenarios_tests --gtest_filter='RandomUser.*'
// A single seed prints each of its moves.

#include "scenarios/random/RandomUser.h"

#include <iostream>

namespace zepta {
namespace {

constexpr auto SHORT_SET = "1-24";
constexpr int DEFAULT_ACTIONS = 250;
constexpr int MOVES_IN_A_REPORT = 25;

void run(std::uint64_t seed, int actions, bool printMoves, Tally& tally)
{
    // Said first, in case the run ends in a crash.
    const QString replay = QString("ZEPTA_SEEDS=%1 ZEPTA_ACTIONS=%2").arg(seed).arg(actions);
    std::cout << qPrintable(replay) << '\n' << std::flush;

    QStringList moves;
    RandomUser user(seed, tally);
    user.onMove = [&](const QString& move) {
        moves = moves.mid(moves.size() - MOVES_IN_A_REPORT + 1) << move;
        if (printMoves)
            std::cout << qPrintable(move) << '\n' << std::flush;
    };
    try {
        user.run(actions);
    } catch (const std::exception& fault) {
        ADD_FAILURE() << "Fault: " << fault.what() << "; replay with " << qPrintable(replay) << '\n'
                      << qPrintable(moves.join('\n'));
    }
}

TEST(RandomUser, NeverBreaksTheApp)
{
    const QString seeds = qEnvironmentVariable("ZEPTA_SEEDS", SHORT_SET);
    const std::uint64_t first = seeds.section('-', 0, 0).toULongLong();
    const std::uint64_t last = seeds.section('-', -1).toULongLong();
    const int asked = qEnvironmentVariableIntValue("ZEPTA_ACTIONS");
    ASSERT_LE(first, last);

    Tally tally;
    for (std::uint64_t seed = first; seed <= last; ++seed)
        run(seed, asked > 0 ? asked : DEFAULT_ACTIONS, first == last, tally);

    for (const auto& [goal, times] : tally)
        std::cout << qPrintable(goal.leftJustified(16)) << times << '\n';
    if (seeds != SHORT_SET || asked > 0)
        return;
    for (const char* goal : {"newsfeed", "home", "camera", "cameraRoll", "result", "saves", "devicegallery",
                             "submissions", "share", "shop", "checkout", "sharepurchase", "webview", "error"})
        EXPECT_GT(tally[goal], 0) << "the short set no longer reaches " << goal;
}

} // namespace
} // namespace zepta
