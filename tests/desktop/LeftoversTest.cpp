#include "desktop/Leftovers.h"
#include "desktop/DesktopFileSystem.h"
#include "desktop/RunLock.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zepta {
namespace {

struct Leftovers : testing::Test {
    QTemporaryDir folder;
    DesktopFileSystem files{folder.path()};
};

TEST_F(Leftovers, GoByTheExactNamesThatTheAppMakesAndNothingElseDoes)
{
    const std::pair<const char*, bool> planted[] = {
        // In the data folder, and whether it goes.
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg.QeRtYk", true},
        {"DCIM/Zepta/zepta_purchase_2024-03-02_09-05-03.jpg", true},
        {"DCIM/Zepta/zepta_purchase_2024-03-02_09-05-03.jpg.aBcDeF", true},
        {"DCIM/Zepta/holiday.jpg", false},
        {"DCIM/Zepta/holiday.jpg.aBcDeF", false},
        {"DCIM/Zepta/zepta_purchase_notes.txt", false},
        {"DCIM/Zepta/zepta_purchase_2024-3-2_09-05-03.jpg", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_beach.jpg.aBcDeF", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg.b4ckup", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg.aBcDeFg", false},
        {"zepta_purchase_2024-03-02_09-05-03.jpg", false},
        {"private/store.json", false},
        {"private/store.json.aBcDeF", true},
        {"private/notes.json.aBcDeF", false},
    };
    for (const auto& [path, goes] : planted)
        ASSERT_TRUE(files.write(folder.filePath(path), "x"));

    removeLeftovers(files);
    for (const auto& [path, goes] : planted)
        EXPECT_EQ(QFile::exists(folder.filePath(path)), !goes) << path;
}

/// Another copy of the app, as far as the lock can tell, which holds it in `mode` for a while.
void holdLock(QProcess& copy, const QString& path, const char* mode, const char* seconds)
{
    copy.start("sh", {"-c", QString("exec 9>>'%1' && flock %2 9 && echo && exec sleep %3").arg(path, mode, seconds)});
    ASSERT_TRUE(copy.waitForReadyRead());
}

/// Whether a copy that starts now finds itself alone.
bool startsAlone(const QString& path)
{
    bool alone = false;
    const RunLock copy(path, [&] { alone = true; });
    return alone;
}

TEST_F(Leftovers, AreClearedOnlyByACopyThatRunsAloneWhileTheOthersWait)
{
    const QString path = files.inStorage("running.lock");
    QProcess outliving; // such as a browser that the app opened
    {
        bool alone = false;
        const RunLock first(path, [&] { alone = true; });
        EXPECT_TRUE(alone);
        EXPECT_FALSE(startsAlone(path));
        outliving.start("sleep", {"60"});
        ASSERT_TRUE(outliving.waitForStarted());
    }
    EXPECT_TRUE(startsAlone(path));
    outliving.kill();
    outliving.waitForFinished();

    QProcess running;
    holdLock(running, path, "--shared", "60");
    EXPECT_FALSE(startsAlone(path));
    // The lock of a copy goes with it, however it ends.
    running.kill();
    running.waitForFinished();
    EXPECT_TRUE(startsAlone(path));

    QProcess clearing;
    holdLock(clearing, path, "--exclusive", "0.5");
    QElapsedTimer waiting;
    waiting.start();
    EXPECT_FALSE(startsAlone(path));
    EXPECT_GT(waiting.elapsed(), 300);
    clearing.waitForFinished();
}

} // namespace
} // namespace zepta
