// Other runs than the short set:
//   ZEPTA_SEEDS=1000-1999 ZEPTA_ACTIONS=500 scenarios_tests --gtest_filter='RandomUser.*'
// A single seed prints each of its moves.

#include "scenarios/random/RandomUser.h"

#include <QRegularExpression>

#include <iostream>
#include <optional>

namespace zepta {
namespace {

constexpr auto SHORT_SET = "1-24";
constexpr int DEFAULT_ACTIONS = 250;
constexpr int MOVES_IN_A_REPORT = 25;

// Both ends are included, and `first` is not above `last`.
struct Seeds {
    std::uint64_t first;
    std::uint64_t last;
};

/// Reads a seed, or a range of them such as 1000-1999; anything else is not understood.
std::optional<Seeds> readSeeds(const QString& text)
{
    // Nineteen digits at most keep the number below the limit of 64 bits, which has twenty, so the
    // conversions below cannot overflow.
    static const QRegularExpression form(R"(^(\d{1,19})(?:-(\d{1,19}))?$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const std::uint64_t first = match.captured(1).toULongLong();
    const std::uint64_t last = match.hasCaptured(2) ? match.captured(2).toULongLong() : first;
    return first <= last ? std::optional<Seeds>({first, last}) : std::nullopt;
}

void run(std::uint64_t seed, int actions, bool printMoves, Tally& tally)
{
    // Said first, in case the run ends in a crash.
    const QString replay = QString("ZEPTA_SEEDS=%1 ZEPTA_ACTIONS=%2").arg(seed).arg(actions);
    std::cout << qPrintable(replay) << '\n' << std::flush;

    QStringList moves;
    RandomUser user(seed, tally);
    user.onMove = [&](const QString& move) {
        // Keeps the newest 25 moves: of 25 held, `mid(1)` drops the oldest before the new one is
        // added. With 10 held the position is -14, which `mid` takes as the whole list.
        moves = moves.mid(moves.size() - MOVES_IN_A_REPORT + 1) << move;
        if (printMoves)
            std::cout << qPrintable(move) << '\n' << std::flush;
    };
    try {
        user.run(actions);
    } catch (const std::exception& fault) {
        // The failure is recorded without ending the test, so the seeds that follow still run.
        // Exceptions other than a `Fault` are reported in the same way if they derive from
        // `std::exception`.
        ADD_FAILURE() << "Fault: " << fault.what() << "; replay with " << qPrintable(replay) << '\n'
                      << qPrintable(moves.join('\n'));
    }
}

TEST(RandomUser, NeverBreaksTheApp)
{
    const QString seeds = qEnvironmentVariable("ZEPTA_SEEDS", SHORT_SET);
    const std::optional<Seeds> range = readSeeds(seeds);
    ASSERT_TRUE(range) << "ZEPTA_SEEDS takes a seed or a range of them, such as 7 or 1000-1999, not \""
                       << qPrintable(seeds) << '"';
    const auto [first, last] = *range;
    // This is 0 if the variable is unset or not a number, and the default length then applies.
    const int asked = qEnvironmentVariableIntValue("ZEPTA_ACTIONS");

    Tally tally;
    // `last` has at most nineteen digits, so `seed` can pass it without wrapping round to 0.
    for (std::uint64_t seed = first; seed <= last; ++seed)
        run(seed, asked > 0 ? asked : DEFAULT_ACTIONS, first == last, tally);

    for (const auto& [goal, times] : tally)
        std::cout << qPrintable(goal.leftJustified(16)) << times << '\n';
    // The goals are required only of the short set at its default length, since a single seed or a
    // short run may well miss some. Setting ZEPTA_SEEDS to 1-24 by hand still counts as the short
    // set.
    if (seeds != SHORT_SET || asked > 0)
        return;
    // A goal that was never reached has no entry, and `tally[goal]` then yields 0. If a change to
    // the app or to the dice makes one fail, the seeds no longer lead there, even though no run
    // found a fault.
    for (const char* goal : {"newsfeed", "home", "camera", "cameraRoll", "result", "saves", "devicegallery",
                             "submissions", "share", "shop", "checkout", "sharepurchase", "webview", "error"})
        EXPECT_GT(tally[goal], 0) << "the short set no longer reaches " << goal;
}

TEST(RandomUser, RefusesSeedsItCannotRead)
{
    // The expected ranges are pairs because `Seeds` has no comparison of its own. A range that
    // runs backwards, such as 5-3, is refused and not swapped.
    const std::pair<const char*, std::optional<std::pair<std::uint64_t, std::uint64_t>>> cases[] = {
        {"1-24", {{1, 24}}}, {"7", {{7, 7}}}, {"1,2,3", {}}, {"1 2", {}}, {"", {}},
        {"5-3", {}},         {"x", {}},       {"-4", {}},    {"4-", {}},
    };
    for (const auto& [text, wanted] : cases) {
        const auto seeds = readSeeds(text);
        const auto read = seeds ? std::optional(std::pair(seeds->first, seeds->last)) : std::nullopt;
        EXPECT_EQ(read, wanted) << text;
    }
}

} // namespace
} // namespace zepta
