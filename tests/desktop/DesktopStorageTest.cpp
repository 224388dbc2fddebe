/*
 * Checks that files and secrets survive full disks, links, odd permissions, poor file systems and
 * locked keyrings. The Storage fixture gives each test a temporary data folder and ways to capture
 * the log, to drop root's rights and to read a mode. Faults are brought about in three ways: a
 * replaced rename(), process limits, and system calls made to answer with a chosen error. Keyring
 * builds on Storage and starts a session bus first and then a keyring daemon on it, and ends them
 * in the reverse order. Several tests change state of the whole process, so they must restore it
 * before they check their results.
 */
#include "desktop/DesktopFileSystem.h"
#include "desktop/SecureStores.h"
#include "support/FailingCalls.h"
#include "support/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <thread>

namespace {
// Switched on for a single write only. While it is set, every rename() in this program fails.
bool renamesFail = false;
}

/// Takes the place of the C library's function in this program, for Qt as well.
extern "C" int rename(const char* from, const char* to) noexcept
{
    // Set in either case, but callers look at errno only after a failure. The tests expect its
    // text, "Input/output error", in the log.
    errno = EIO;
    // Goes through renameat, since a call to rename() would end up in this same function again.
    return renamesFail ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace zepta {
namespace {

struct Storage : testing::Test {
    QTemporaryDir folder;
    // Declared after the folder, whose path it needs, so it is also destroyed before the folder is
    // removed.
    DesktopFileSystem files{folder.path()};

    /// What the app says in the log meanwhile.
    static QString logOf(const std::function<void()>& work)
    {
        // Static because Qt takes a plain function pointer as its handler, so the lambda cannot
        // capture anything. It is cleared at the start of each call, which also means that calls
        // must not be nested.
        static QString log;
        log.clear();
        const QtMessageHandler usual = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { log += message + '\n'; });
        work();
        qInstallMessageHandler(usual);
        return log;
    }

    /// Runs `work` with only the rights of the files' owner, not those of root over any file.
    static void asTheirOwner(const std::function<void()>& work)
    {
        // Capabilities belong to a thread, so they are given up on one that ends with the work and
        // the test's own thread keeps its rights. Joining at once keeps everything that the lambda
        // refers to alive.
        std::thread([&] {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            // All sets are zero, which means no capabilities at all. Giving them up is allowed to
            // any user, so this also works when the tests do not run as root.
            __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
            ASSERT_EQ(syscall(SYS_capset, &header, none), 0); // For this thread alone.
            work();
        }).join();
    }

    static mode_t modeOf(const QString& path)
    {
        // Starts out as zeros, so a path that cannot be examined yields mode 0 and fails a
        // comparison with any other mode.
        struct stat status {};
        stat(qPrintable(path), &status);
        // Keeps the permission bits with setuid, setgid and sticky, and drops the file type:
        // 0100640 for a plain file becomes 0640.
        return status.st_mode & 07777;
    }
};

TEST_F(Storage, LiesInTheDataFolderOrElseAmongThePictures)
{
    EXPECT_EQ(files.inDocuments("a"), folder.filePath("a"));
    EXPECT_TRUE(files.inStorage("a").startsWith(folder.path() + '/'));

    // An empty folder name selects the usual places in the user's home, where the app's documents
    // and its private storage lie apart.
    const DesktopFileSystem usual("");
    EXPECT_EQ(usual.inDocuments("email.txt"), QDir::homePath() + "/Pictures/Zepta/email.txt");
    EXPECT_EQ(usual.inStorage("a"), QDir::homePath() + "/.local/share/zepta/a");
}

TEST_F(Storage, WritesListsAndRemovesPlainFilesOnly)
{
    const QString path = files.inDocuments("new/folder/é.jpg");
    const QString pipe = files.inDocuments("new/folder/pipe");
    ASSERT_TRUE(files.write(path, "pixels"));
    ASSERT_TRUE(files.write(files.inDocuments("new/folder/below/other.jpg"), ""));
    ASSERT_EQ(mkfifo(qPrintable(pipe), S_IRWXU), 0);

    EXPECT_EQ(files.read(path), "pixels");
    // A pipe has to be refused without opening it for a plain read, which would wait for a writer
    // that never comes.
    EXPECT_FALSE(files.read(pipe));
    EXPECT_FALSE(files.write(path + "/inside-a-file", "x"));
    // Only the plain file directly in the folder is listed, neither the pipe nor what lies in
    // "below". Its size is 6, the length of "pixels".
    EXPECT_THAT(
        files.list(files.inDocuments("new/folder/")),
        testing::ElementsAre(testing::FieldsAre(path, 6, testing::Gt(QDateTime::currentDateTime().addSecs(-60)))));

    EXPECT_FALSE(files.remove(files.inDocuments("new/folder")));
    EXPECT_TRUE(files.remove(path));
    EXPECT_FALSE(files.read(path));
    // The file is already gone, and removing it again still counts as success.
    EXPECT_TRUE(files.remove(path));
}

TEST_F(Storage, AFullDiskOrAFailedRenameLeavesTheOldFileWhole)
{
    const QString path = files.inDocuments("file");
    ASSERT_TRUE(files.write(path, "old"));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // No file may grow beyond 10 bytes. The hard limit stays as it was, because without special
    // rights a lowered one could not be raised again.
    const rlimit full{.rlim_cur = 10, .rlim_max = roomy.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the program. When it is ignored, the
    // write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool buffered = files.write(path, QByteArray(100, 'x'));
    // Both writes exceed the limit, but a small one may sit in a buffer until it is flushed while
    // a large one need not, so the error can show up at different steps.
    const bool direct = files.write(path, QByteArray(1'000'000, 'x'));
    // Lifted before the checks, since their output may itself go to a file that the limit would
    // cut short.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);
    renamesFail = true;
    bool renamed = true;
    const QString log = logOf([&] { renamed = files.write(path, "new"); });
    renamesFail = false;

    EXPECT_FALSE(buffered || direct || renamed);
    EXPECT_EQ(log, "zepta: " + path + " was not written: renaming it into place failed: Input/output error\n");
    EXPECT_EQ(files.read(path), "old");
    // Hidden files are listed as well, so that a temporary file left by one of the three failed
    // writes would be noticed.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("file"));
}

TEST_F(Storage, ALinkStaysAndTheFileThatItNamesIsWrittenBesideIt)
{
    // Settings kept in a folder of the user's own, say under version control.
    const QString own = folder.filePath("own/store.json");
    const QString store = FileStore::path(files);
    ASSERT_TRUE(files.write(own, R"({"email": "old"})"));
    // The storage folder has to exist before a link can be put into it, as nothing has been
    // written there yet.
    ASSERT_TRUE(QDir().mkpath(files.inStorage("")));
    ASSERT_TRUE(QFile::link(own, store));
    // A creation's name linked through two links, the last one relative.
    const QString creation = files.inDocuments("2024-03-02_09-05-03_zack.jpg");
    ASSERT_TRUE(files.write(folder.filePath("own/zack.jpg"), "old"));
    // A relative target counts from the folder that the link lies in, so creation leads to
    // "relative" and from there to own/zack.jpg.
    ASSERT_TRUE(QFile::link("own/zack.jpg", folder.filePath("relative")));
    ASSERT_TRUE(QFile::link(folder.filePath("relative"), creation));

    EXPECT_TRUE(FileStore(files).write("email", "new"));
    EXPECT_TRUE(files.write(creation, "new"));
    EXPECT_EQ(QFileInfo(store).symLinkTarget(), own);
    EXPECT_EQ(FileStore(files).read("email"), "new");
    // The space after the colon is gone, so the file was really written anew behind the link and
    // not merely read through it.
    EXPECT_EQ(files.read(own), R"({"email":"new"})");
    EXPECT_EQ(files.read(folder.filePath("own/zack.jpg")), "new");
    EXPECT_TRUE(QFileInfo(creation).isSymLink());
    // The temporary files of these writes had to lie beside the real files to be renamed over
    // them, and none may remain there.
    EXPECT_THAT(QDir(folder.filePath("own")).entryList(QDir::Files | QDir::Hidden),
                testing::ElementsAre("store.json", "zack.jpg"));

    // A link that names nothing is not written, and a new file never takes the place of a link.
    const QString nowhere = files.inDocuments("nowhere.jpg");
    ASSERT_TRUE(QFile::link(folder.filePath("gone/nowhere.jpg"), nowhere));
    EXPECT_FALSE(files.write(nowhere, "new"));
    EXPECT_EQ(files.writeNew(nowhere, "new"), NewFile::nameTaken);
    EXPECT_EQ(files.writeNew(creation, "new"), NewFile::nameTaken);
    EXPECT_EQ(files.writeNew(own, "newer"), NewFile::nameTaken);
    EXPECT_TRUE(QFileInfo(nowhere).isSymLink());
    // The write must not create the missing folder that the link points into.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("gone")));
    EXPECT_EQ(files.read(own), R"({"email":"new"})");
}

TEST_F(Storage, ARewrittenFileKeepsItsModeAndWhatItsOwnerMadeReadOnlyStaysSo)
{
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    const QString privateOne = files.inDocuments("email.txt");
    const QString shared = files.inDocuments("gallery_count.txt");
    const QString readOnly = files.inDocuments("guid.txt");
    for (const auto& [path, mode] : {std::pair(privateOne, 0600), std::pair(shared, 0640), std::pair(readOnly, 0400)}) {
        ASSERT_TRUE(files.write(path, "old"));
        // Set with chmod because, unlike the mode given at creation, it is not narrowed by the
        // umask.
        ASSERT_EQ(chmod(qPrintable(path), mode), 0);
    }
    const QString store = files.inStorage("store.json");
    ASSERT_TRUE(files.write(store, "old"));

    asTheirOwner([&] {
        EXPECT_TRUE(files.write(privateOne, "new"));
        EXPECT_TRUE(files.write(shared, "new"));
        // Renaming a new file over this one would need rights to the folder only, so the write has
        // to heed the mode of the file itself.
        EXPECT_FALSE(files.write(readOnly, "new"));
        EXPECT_TRUE(files.write(files.inDocuments("new.txt"), "new"));
        EXPECT_TRUE(files.write(files.inStorage("new.json"), "new"));

        // A private folder is kept to its owner, but one that its owner made read-only stays so.
        chmod(qPrintable(files.inStorage("")), 0755);
        // The folder was opened to others with 0755, and writing into it brings it back to 0700.
        EXPECT_TRUE(files.write(store, "new"));
        EXPECT_EQ(modeOf(files.inStorage("")), 0700);
        // With 0500 the owner may list the folder but not create files in it, so the write fails
        // at its temporary file and must not loosen the mode to get its way.
        chmod(qPrintable(files.inStorage("")), 0500);
        const QString log = logOf([&] { EXPECT_FALSE(files.write(store, "newer")); });
        EXPECT_EQ(log, "zepta: " + store + " was not written: creating a temporary file failed: Permission denied\n");
        EXPECT_EQ(modeOf(files.inStorage("")), 0500);
        // Makes the folder writable again, so that the temporary folder can be cleared away after
        // the test.
        chmod(qPrintable(files.inStorage("")), 0700);
    });
    EXPECT_EQ(modeOf(privateOne), 0600);
    EXPECT_EQ(modeOf(shared), 0640);
    EXPECT_EQ(modeOf(readOnly), 0400);
    EXPECT_EQ(files.read(readOnly), "old");
    // New documents follow the umask: with 022 this gives 0644. New files in the storage are 0600
    // whatever the umask leaves open.
    EXPECT_EQ(modeOf(files.inDocuments("new.txt")), 0666 & ~umask);
    EXPECT_EQ(modeOf(files.inStorage("new.json")), 0600);
    EXPECT_EQ(files.read(store), "new");
}

/// A file system, and what it answers to the calls of a write that it lacks.
struct Lacking {
    const char* fileSystem;
    // Pairs of a system call and the error that it is to fail with, as in {SYS_link, EPERM}.
    std::vector<FailingCall> answers;
};

const Lacking FILE_SYSTEMS[] = {
    // FUSE cannot rename as new, and FAT and exFAT have no second names.
    {"exFAT through FUSE", {{SYS_renameat2, EINVAL}, {SYS_link, EPERM}, {SYS_linkat, EPERM}}},
    {"FAT through FUSE", {{SYS_renameat2, EINVAL}, {SYS_link, EPERM}, {SYS_linkat, EPERM}, {SYS_fchmod, ENOSYS}}},
    {"FUSE of an older kernel", {{SYS_renameat2, EINVAL}, {SYS_link, ENOSYS}, {SYS_linkat, ENOSYS}}},
    // Files that seem to be somebody else's, with the modes of the whole share.
    {"a share without links, modes or locks",
     {{SYS_renameat2, EINVAL},
      {SYS_link, EOPNOTSUPP},
      {SYS_linkat, EOPNOTSUPP},
      {SYS_fchmod, EPERM},
      {SYS_flock, ENOLCK}}},
    {"NFS without a lock daemon", {{SYS_renameat2, EINVAL}, {SYS_flock, ENOLCK}}},
    {"a kernel without renameat2", {{SYS_renameat2, ENOSYS}}},
};

TEST_F(Storage, AFileSystemThatLacksCallsStillSavesNewFilesUnderFreeNamesAlone)
{
    for (const auto& [fileSystem, answers] : FILE_SYSTEMS) {
        SCOPED_TRACE(fileSystem);
        // Hides the fixture's member of the same name, so that every file system starts with a
        // data folder of its own.
        DesktopFileSystem files(folder.filePath(fileSystem));
        // The creations on a stick, say, that the data folder links to.
        const QString stick = folder.filePath(fileSystem + QString(" stick"));
        ASSERT_TRUE(QDir().mkpath(stick + "/DCIM") && QDir().mkpath(files.inDocuments("")));
        ASSERT_TRUE(QFile::link(stick + "/DCIM", files.inDocuments("DCIM")));
        const QString creations = files.inDocuments("DCIM/Zepta");
        const QString creation = creations + "/2024-03-02_09-05-03_zack.jpg";
        const QString taken = creations + "/2024-03-02_09-05-04_zack.jpg";
        const QString nowhere = creations + "/2024-03-02_09-05-05_zack.jpg";
        const QString snapshot = creations + "/zepta_purchase_2024-03-02_09-05-03.jpg";
        const QString store = FileStore::path(files);
        // Everything up to here is prepared with all calls working. The taken name and the link to
        // nothing must be in place before the calls begin to fail.
        ASSERT_TRUE(files.write(taken, "theirs"));
        ASSERT_TRUE(QFile::link(creations + "/gone.jpg", nowhere));
        ASSERT_TRUE(files.write(store, "old"));

        QString log;
        withFailingCalls(answers, [&] {
            // A scoped trace holds only for the thread that sets it, so it is set within the work
            // too.
            SCOPED_TRACE(fileSystem);
            log = logOf([&] {
                EXPECT_EQ(files.writeNew(creation, "pixels"), NewFile::written);
                EXPECT_EQ(files.writeNew(taken, "mine"), NewFile::nameTaken);
                EXPECT_EQ(files.writeNew(nowhere, "mine"), NewFile::nameTaken);
                EXPECT_EQ(files.writeNew(snapshot, "product"), NewFile::written);
                EXPECT_TRUE(files.write(store, "new"));
                // Another copy of the app takes the name, or leaves a link there, while this one writes.
                for (const QString& name : {taken, nowhere}) {
                    PendingFile late(creations, 0644);
                    EXPECT_TRUE(late.write("late"));
                    // The content is already written when the name turns out to be taken. With
                    // false, the commit has to refuse it, whether a file or a link to nothing is
                    // there.
                    EXPECT_EQ(late.commit(name, false), PendingFile::Commit::nameTaken);
                }
            });
        });
        // A call that the file system lacks is worked around silently. Only a write that fails
        // belongs in the log.
        EXPECT_EQ(log, "");
        EXPECT_EQ(files.read(creation), "pixels");
        EXPECT_EQ(files.read(taken), "theirs");
        EXPECT_TRUE(QFileInfo(nowhere).isSymLink());
        EXPECT_EQ(files.read(snapshot), "product");
        EXPECT_EQ(files.read(store), "new");
        // QDir::System is needed to list the link that leads nowhere. The four names are all there
        // may be, so neither workarounds nor refused writes leave temporary files.
        EXPECT_THAT(QDir(stick + "/DCIM/Zepta").entryList(QDir::Files | QDir::Hidden | QDir::System),
                    testing::UnorderedElementsAre(QFileInfo(creation).fileName(), QFileInfo(taken).fileName(),
                                                  QFileInfo(nowhere).fileName(), QFileInfo(snapshot).fileName()));
        EXPECT_THAT(QDir(files.inStorage("")).entryList(QDir::Files | QDir::Hidden),
                    testing::ElementsAre("store.json"));
    }
}

TEST_F(Storage, AFileSystemThatLacksCallsStillFailsAWriteOnARealFault)
{
    const QString creation = files.inDocuments("DCIM/Zepta/2024-03-02_09-05-03_zack.jpg");
    const QString store = FileStore::path(files);
    ASSERT_TRUE(files.write(store, "old"));
    // The rows follow a new file through its attempts: renameat2, then a second name made with
    // link, then a plain rename. EINVAL and EPERM here mean that a call is lacking and lead on to
    // the next one, whereas EIO ends the write at once. When the last attempt fails as well, its
    // error is the one that is logged.
    const struct {
        std::vector<FailingCall> answers;
        const char* failure;
    } faults[] = {
        {{{SYS_renameat2, EIO}}, "renaming it into place failed: Input/output error"},
        {{{SYS_renameat2, EINVAL}, {SYS_link, EIO}}, "renaming it into place failed: Input/output error"},
        // This program's rename, for the test above, renames with renameat.
        {{{SYS_renameat2, EINVAL}, {SYS_link, EPERM}, {SYS_renameat, ENOSPC}},
         "renaming it into place failed: No space left on device"},
        {{{SYS_renameat2, EINVAL}, {SYS_link, EPERM}, {SYS_renameat, EACCES}},
         "renaming it into place failed: Permission denied"},
    };
    for (const auto& [answers, failure] : faults) {
        SCOPED_TRACE(failure);
        QString log;
        withFailingCalls(answers,
                         [&] { log = logOf([&] { EXPECT_EQ(files.writeNew(creation, "pixels"), NewFile::failed); }); });
        EXPECT_EQ(log, "zepta: " + creation + " was not written: " + failure + "\n");
        // The folder was created for the write, but the temporary file must be gone from it.
        EXPECT_THAT(QDir(QFileInfo(creation).path()).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
    }

    QString log;
    // EIO is a real fault, unlike the EPERM and ENOSYS that the file systems above give for
    // fchmod, where the write went on. The old content has to stay.
    withFailingCalls({{SYS_fchmod, EIO}}, [&] { log = logOf([&] { EXPECT_FALSE(files.write(store, "new")); }); });
    EXPECT_EQ(log, "zepta: " + store + " was not written: setting the permissions failed: Input/output error\n");
    EXPECT_EQ(files.read(store), "old");
}

TEST_F(Storage, WithoutAKeyringTheStoreIsAFileForItsOwnerAlone)
{
    const auto first = openSecureStore(files, "test");
    const auto second = openSecureStore(files, "test");
    EXPECT_TRUE(first->write("email", "zoë@example.org"));
    // This store was opened before the first one wrote, so it must take in what is in the file
    // now. Otherwise its write would wipe out the email.
    EXPECT_TRUE(second->write("tooltip", ""));

    const FileStore later(files);
    EXPECT_EQ(later.read("email"), "zoë@example.org");
    // An empty value is a value and must stay apart from one that was never written, which reads
    // as nullopt.
    EXPECT_EQ(later.read("tooltip"), "");
    EXPECT_EQ(later.read("shake"), std::nullopt);
    EXPECT_FALSE(QFile::permissions(FileStore::path(files)) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Storage, AValueThatIsWrittenAgainMendsAnItemChangedOutsideTheApp)
{
    const QString email = "zoë@example.org";
    FileStore store(files);
    ASSERT_TRUE(store.write("email", email));
    for (const char* outside : {R"({"email": "changed"})", "{}"}) {
        ASSERT_TRUE(files.write(FileStore::path(files), outside));
        // The store has written this very value before, but it may not skip the write on that
        // account, because the file now holds another value or none.
        EXPECT_TRUE(store.write("email", email));
        EXPECT_EQ(FileStore(files).read("email"), email) << outside;
    }
}

TEST_F(Storage, AStoreThatCouldNotBeReadIsNeverWritten)
{
    const QString path = FileStore::path(files);
    // The closing quote is missing, so this is not valid JSON. The refused write must leave the
    // text as it is, for its owner to repair.
    ASSERT_TRUE(files.write(path, R"({"email": "cut of)"));
    FileStore store(files);
    EXPECT_FALSE(store.write("email", "default"));
    EXPECT_EQ(files.read(path), R"({"email": "cut of)");

    // Whatever the app writes in this run was built on defaults.
    ASSERT_TRUE(files.write(path, R"({"email": "mended"})"));
    // The same store object still refuses although the file is readable again: one failed read
    // holds for as long as the object lives.
    EXPECT_FALSE(store.write("email", "default"));
}

/// A real keyring on a session bus of its own.
struct Keyring : Storage {
    void SetUp() override
    {
        // Without a display the keyring's password prompt fails instead of waiting.
        // Its socket in a folder of the test's, rather than in /tmp.
        bus.start("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "dbus-daemon", "--session", "--nofork",
                          "--print-address", "--address=unix:dir=" + busFolder.path()});
        ASSERT_TRUE(bus.waitForReadyRead());
        // The bus prints its address once it is ready, for example "unix:path=/x/dbus-1,guid=2".
        // The part after "path=" and before the next comma, /x/dbus-1, is the socket.
        const QByteArray address = bus.readLine().trimmed();
        // Must be set before the daemon starts, since the daemon inherits it and the stores look
        // for the bus there too.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        socket = QString(address).section("path=", 1).section(',', 0, 0);
        ASSERT_TRUE(QFileInfo::exists(socket)) << address.toStdString();
        ASSERT_FALSE(KeyringStore::open("test")) << "started a keyring where none ran";

        daemon.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        // With --unlock the daemon reads the password from its standard input, and closing the
        // channel tells it that the password is complete.
        daemon.write("password");
        daemon.closeWriteChannel();
        // The daemon needs some time to appear on the bus, so opening is tried again until it
        // succeeds.
        ASSERT_TRUE(QTest::qWaitFor([] { return KeyringStore::open("test") != nullptr; }, 20'000));
    }

    // Also runs when an assertion in SetUp() has failed, so it has to cope with processes that
    // never started and with an empty socket path.
    void TearDown() override
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        daemon.kill();
        daemon.waitForFinished();
        // Ended so that it takes its socket with it.
        bus.terminate();
        bus.waitForFinished();
        EXPECT_FALSE(QFileInfo::exists(socket)) << "the bus left its socket behind";
    }

    QTemporaryDir busFolder;
    QString socket;
    QProcess bus;
    QProcess daemon;
};

TEST_F(Keyring, HoldsTheStoreUnlessTheValuesAreAlreadyInTheFile)
{
    const auto store = openSecureStore(files, "test");
    EXPECT_TRUE(store->write("email", "first"));
    EXPECT_TRUE(store->write("email", "zoë@example.org"));
    EXPECT_TRUE(store->write("tooltip", ""));
    // The values went into the keyring, so no file may have been created beside it.
    EXPECT_FALSE(files.exists(FileStore::path(files)));

    ASSERT_TRUE(FileStore(files).write("email", "in the file"));
    const auto later = openSecureStore(files, "test");
    // Both places now hold an email, and the keyring's wins because it already has values for
    // "test".
    EXPECT_EQ(later->read("email"), "zoë@example.org");
    EXPECT_EQ(later->read("tooltip"), "");
    EXPECT_EQ(later->read("shake"), std::nullopt);
    // The keyring has nothing under this name while the file does, so here the file is used.
    EXPECT_EQ(openSecureStore(files, "another app")->read("email"), "in the file");

    // Nobody is there to type the password.
    QProcess lock;
    lock.start("dbus-send",
               {"--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/aliases/default"});
    // The lock has to be in force before the store is opened again.
    ASSERT_TRUE(lock.waitForFinished());
    const auto locked = openSecureStore(files, "test");
    // A locked keyring must not be taken for an empty one. Falling back to the file would give "in
    // the file" here, and a write accepted now could replace the real value with a default.
    EXPECT_EQ(locked->read("email"), std::nullopt);
    EXPECT_FALSE(locked->write("email", "default"));
}

} // namespace
} // namespace zepta
