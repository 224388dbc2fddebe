/*
 * Plants files in a temporary data folder, lets `removeLeftovers` loose on it and checks which
 * survive. What decides is a file's name and place, then whether somebody holds a lock on it, and,
 * where locks fail, whether the process in its name still runs on this host. The helpers build
 * such names, lock files from another process and supply the number of an ended one. The last
 * tests turn to what ordinary writes leave behind and to the permissions of the attachments
 * folder.
 */
#include "desktop/Leftovers.h"
#include "desktop/Attachments.h"
#include "desktop/DesktopFileSystem.h"
#include "support/FailingCalls.h"

#include <QDir>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace zepta {
namespace {

struct Leftovers : testing::Test {
    QTemporaryDir folder;
    // Built from the folder's path, so it must be declared after the folder.
    DesktopFileSystem files{folder.path()};

    /// The name of a temporary file that a write of `process` on `host` would use.
    static QString pendingName(qint64 process, const QString& host = QSysInfo::machineHostName(), int write = 1)
    {
        // Process 1234 on host "box" gives ".zepta-box-1234-1.tmp"; another `write` gives the same
        // process a second name.
        return QString(".zepta-%1-%2-%3.tmp").arg(host).arg(process).arg(write);
    }

    /// Another process locks the files, as a writer does, say one in a container whose process numbers mean nothing
    /// here.
    static void hold(QProcess& holder, const QStringList& paths)
    {
        // Each file stays open on a descriptor of its own, and the final exec turns the shell
        // itself into the sleep that inherits them. So killing `holder` frees the locks; a sleep
        // started as a child would keep them. The "-" fills $0, so that the loop gets every path.
        holder.start("bash", QStringList{"-c", R"(for path; do exec {file}<>"$path" && flock $file; done
                                                  echo held; exec sleep 60)",
                                         "-"} +
                                 paths);
        // The word comes after the locking, so the caller goes on only once the locks are in
        // place.
        ASSERT_TRUE(holder.waitForReadyRead());
        ASSERT_EQ(holder.readAll(), "held\n");
    }

    /// The number of a process that has ended.
    static qint64 endedProcess()
    {
        QProcess ended;
        ended.start("true");
        // Read while QProcess still knows the number, as it forgets it when the process finishes.
        // 0 means that the program did not start, which callers rule out.
        const qint64 process = ended.waitForStarted() ? ended.processId() : 0;
        ended.waitForFinished();
        return process;
    }

    void plant(const QString& path) const
    {
        // Makes the parent folders too; the file itself is empty and nobody holds it.
        QDir().mkpath(QFileInfo(folder.filePath(path)).path());
        QFile file(folder.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    bool has(const QString& path) const { return QFile::exists(folder.filePath(path)); }
};

TEST_F(Leftovers, AreOnlyTheTemporaryFilesThatNobodyHoldsAndNothingThatAPersonMightName)
{
    // Its temporary file goes although the process is alive: where locks work, the lock counts and
    // not the process number.
    QProcess running;
    running.start("sleep", {"60"});
    ASSERT_TRUE(running.waitForStarted());
    const qint64 ended = endedProcess();
    ASSERT_NE(ended, 0);

    // These differ from files that go only in the write number, 2 instead of 1, so nothing but the
    // lock can save them.
    const QString held[] = {"DCIM/Zepta/" + pendingName(ended, QSysInfo::machineHostName(), 2),
                            "private/" + pendingName(ended, QSysInfo::machineHostName(), 2)};
    // A pending name goes in each of the folders here, but stays with another host in it or with
    // ".backup" behind it. Names with a random-looking ending stay as well, since a person could
    // have chosen them.
    const std::pair<QString, bool> planted[] = {
        // In the data folder, and whether it goes.
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg.backup", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg.edited", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg.Rotate", false},
        {"DCIM/Zepta/2024-03-02_09-05-03_zack.jpg.QeRtYk", false},
        {"DCIM/Zepta/zepta_purchase_2024-03-02_09-05-03.jpg.aBcDeF", false},
        {"DCIM/Zepta/" + pendingName(ended), true},
        {"DCIM/Zepta/" + pendingName(running.processId()), true},
        {held[0], false},
        {"DCIM/Zepta/" + pendingName(ended, "elsewhere"), false},
        {"DCIM/Zepta/" + pendingName(ended) + ".backup", false},
        {"DCIM/Zepta/.zepta-notes.tmp", false},
        {pendingName(ended), true},
        {"private/store.json", false},
        {"private/store.json.before", false},
        {"private/store.json.aBcDeF", false},
        {"private/" + pendingName(ended), true},
        {held[1], false},
        {"private/attachments/" + pendingName(ended), true},
    };
    for (const auto& [path, goes] : planted)
        plant(path);
    QProcess holder;
    hold(holder, {folder.filePath(held[0]), folder.filePath(held[1])});

    removeLeftovers(files);
    for (const auto& [path, goes] : planted)
        EXPECT_EQ(has(path), !goes) << path.toStdString();

    // Once let go, they go at the next start.
    holder.kill();
    // The locks last until the process is really gone, and kill only sends the signal.
    holder.waitForFinished();
    removeLeftovers(files);
    EXPECT_FALSE(has(held[0]) || has(held[1]));
    running.kill();
    running.waitForFinished();
}

TEST_F(Leftovers, AreTheSnapshotsOfOrdersThatNoCopyOfTheAppHoldsAnyMore)
{
    const QString held = "DCIM/Zepta/zepta_purchase_2024-03-02_09-05-03.jpg";
    const QString crashed = "DCIM/Zepta/zepta_purchase_2024-03-02_09-05-04.jpg";
    // Nobody locks this one, as after a crash. The next two stay for their names' sake: one is no
    // snapshot, the other lies outside the creations folder.
    plant(crashed);
    plant("DCIM/Zepta/zepta_purchase_notes.txt");
    plant("zepta_purchase_2024-03-02_09-05-05.jpg");
    // Another copy of the app, with a private folder of its own, buys with a snapshot in the same creations folder.
    auto buying = std::make_unique<DesktopFileSystem>(folder.path());
    // The writer keeps the snapshot locked for as long as it exists. Such a lock belongs to the
    // open file and not to the process, so a second object in this process can pass for another
    // copy of the app.
    ASSERT_TRUE(buying->write(folder.filePath(held), "snapshot"));

    removeLeftovers(files);
    EXPECT_TRUE(has(held));
    EXPECT_FALSE(has(crashed));
    EXPECT_TRUE(has("DCIM/Zepta/zepta_purchase_notes.txt"));
    EXPECT_TRUE(has("zepta_purchase_2024-03-02_09-05-05.jpg"));

    // The lock goes with the copy, however it ends.
    buying.reset();
    removeLeftovers(files);
    EXPECT_FALSE(has(held));
}

TEST_F(Leftovers, WhereTheFileSystemHasNoLocksAreTheTemporaryFilesOfWritersThatHaveEnded)
{
    QProcess running;
    running.start("sleep", {"60"});
    ASSERT_TRUE(running.waitForStarted());
    const qint64 ended = endedProcess();
    ASSERT_NE(ended, 0);
    // The reverse of the first test for the running process: its file stays now, as does that of
    // the test itself. A number from another host says nothing about processes here, so that file
    // stays too.
    const std::pair<QString, bool> planted[] = {
        {"DCIM/Zepta/" + pendingName(ended), true},
        {"private/" + pendingName(ended), true},
        {"DCIM/Zepta/" + pendingName(running.processId()), false},
        {"DCIM/Zepta/" + pendingName(getpid()), false},
        {"DCIM/Zepta/" + pendingName(ended, "elsewhere"), false},
        // Nothing tells whether its purchase has ended.
        {"DCIM/Zepta/zepta_purchase_2024-03-02_09-05-03.jpg", false},
    };
    for (const auto& [path, goes] : planted)
        plant(path);

    // Every flock fails as on a file system without locks, which leaves only the process number to
    // go by.
    withFailingCalls({{SYS_flock, ENOLCK}}, [&] { removeLeftovers(files); });
    for (const auto& [path, goes] : planted)
        EXPECT_EQ(has(path), !goes) << path.toStdString();
    running.kill();
    running.waitForFinished();
}

TEST_F(Leftovers, OfAWriteAreNeverTheFileThatItReplaces)
{
    const QString store = files.inStorage("store.json");
    ASSERT_TRUE(files.write(store, "old"));
    // Only the second write has a file to replace.
    ASSERT_TRUE(files.write(store, "new"));
    removeLeftovers(files);
    EXPECT_EQ(files.read(store), "new");
    // Pending names begin with a dot, so without QDir::Hidden a forgotten one would go unnoticed.
    EXPECT_THAT(QDir(files.inStorage("")).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("store.json"));
}

TEST_F(Leftovers, LeaveTheAttachmentsFolderToItsOwnerAloneAsAMailDoes)
{
    constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString attachments = Attachments::folder(files);
    // Qt adds the bits of the user who asks.
    const auto permissions = [&] {
        return QFile::permissions(attachments) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    // As an earlier version left it.
    plant("private/attachments/zepta-20240302-090503000.jpg");
    // Opens the folder to others, so that the check below shows the start taking these rights
    // away.
    ASSERT_TRUE(QFile::setPermissions(attachments, OWNER_ONLY | QFile::ReadOther | QFile::ExeOther));

    removeLeftovers(files);
    EXPECT_EQ(permissions(), OWNER_ONLY) << "at start";
    // The file was planted just now, though its name says 2024, so its age is not taken from the
    // name.
    EXPECT_TRUE(has("private/attachments/zepta-20240302-090503000.jpg")) << "younger than a day";

    // With the folder gone, `keep` has to make it anew, which is the other way to its permissions.
    QDir(attachments).removeRecursively();
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(Attachments(files).keep(picture));
    EXPECT_EQ(permissions(), OWNER_ONLY) << "after a new folder's first attachment";
}

} // namespace
} // namespace zepta
