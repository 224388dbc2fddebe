#include "desktop/PendingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepta {
namespace {

/// Host names may hold anything; in a file name only these stay.
QString thisHost()
{
    static const QString host = QSysInfo::machineHostName().replace(QRegularExpression("[^A-Za-z0-9.-]"), "_");
    return host;
}

/// Such as ".zepta-studio-4711-3.tmp": hidden, and of the app, the host, the process and its write. The process only
/// keeps the names of two writers apart; a copy of the app in a container has numbers of its own.
QString pendingName(qint64 process, int write)
{
    return QString(".zepta-%1-%2-%3.tmp").arg(thisHost()).arg(process).arg(write);
}

/// Such a name, with the host and the process of its writer.
QRegularExpressionMatch matchPendingName(const QString& fileName)
{
    static const QRegularExpression pending(R"(^\.zepta-(.+)-([1-9][0-9]{0,9})-[1-9][0-9]{0,9}\.tmp$)");
    return pending.match(fileName);
}

/// Whether the process that a pending file of this machine is named after has ended.
bool writerHasEnded(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    bool isNumber = false;
    const qint64 process = matchPendingName(fileName).captured(2).toLongLong(&isNumber);
    return PendingFile::isPendingName(fileName) && isNumber && process <= INT_MAX && process != getpid() &&
           kill(pid_t(process), 0) != 0 && errno == ESRCH;
}

/// Whether a call failed because the file system lacks what it asks, as FAT, exFAT and many shares lack second names
/// and modes, rather than because of a fault.
bool isLacking(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP;
}

template <typename Call>
auto retried(Call call)
{
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

QByteArray nameOnDisk(const QString& path)
{
    return QFile::encodeName(path);
}

/// Whether `path` still names the file that is open as `file`, which a start that took it for a leftover may have
/// removed meanwhile.
bool stillNames(const QString& path, const FileHandle& file)
{
    struct stat opened {};
    struct stat named {};
    return fstat(file.get(), &opened) == 0 && lstat(nameOnDisk(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Opened for reading and writing, as NFS grants an exclusive lock on no other file.
FileHandle openToLock(const QString& path, int flags, mode_t mode = 0)
{
    return FileHandle(
        retried([&] { return open(nameOnDisk(path).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | flags, mode); }));
}

/// As `rename`, but fails with EEXIST where `to` is taken, by a file or by a link that names nothing.
int renameAsNew(const char* from, const char* to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // NFS and FUSE, among others, cannot rename so (EINVAL), nor can an old kernel (ENOSYS).
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A second name is as exclusive.
    if (link(from, to) == 0) {
        unlink(from);
        return 0;
    }
    // FAT and exFAT have none (EPERM, or ENOSYS through the FUSE of an old kernel), nor have many shares (EOPNOTSUPP).
    if (!isLacking(errno))
        return -1;
    // There the name can only be looked at before the rename, and two writers that take it at the same moment can still
    // meet.
    struct stat taken {};
    if (lstat(to, &taken) == 0) {
        errno = EEXIST;
        return -1;
    }
    return errno == ENOENT ? rename(from, to) : -1;
}

/// A rename lasts only once the folder that holds the new name is on the disk too.
void syncFolder(const QString& folder)
{
    const FileHandle handle(open(nameOnDisk(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle)
        fsync(handle.get());
}

} // namespace

QString WriteFailure::text() const
{
    return QString("%1 failed: %2").arg(step ? step : "a step", QString::fromLocal8Bit(std::strerror(error)));
}

PendingFile::PendingFile(const QString& folder, mode_t mode)
{
    static std::atomic<int> writes;
    // A name can stay behind from an earlier start of the system, under a number that this process has now, or be
    // taken from under the writer by a start that came between its creation and its lock.
    for (int attempt = 0; attempt < 100 && !_file; ++attempt) {
        _path = QDir(folder).filePath(pendingName(getpid(), ++writes));
        FileHandle file = openToLock(_path, O_CREAT | O_EXCL, mode);
        if (!file && errno == EEXIST)
            continue;
        if (!file) {
            fail("creating a temporary file");
            return;
        }
        // Where a file system has no locks, a start takes the file for a leftover only once this process has ended.
        const bool locked = retried([&] { return flock(file.get(), LOCK_EX | LOCK_NB); }) == 0;
        if ((locked || errno != EWOULDBLOCK) && stillNames(_path, file))
            _file = std::move(file);
    }
    if (!_file && !_failure.step) {
        errno = EEXIST;
        fail("creating a temporary file");
    }
}

PendingFile::~PendingFile()
{
    if (_file && !_committed)
        unlink(nameOnDisk(_path).constData());
}

bool PendingFile::fail(const char* step)
{
    _failure = {step, errno};
    return false;
}

bool PendingFile::write(const QByteArray& bytes)
{
    if (!_file)
        return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            retried([&] { return ::write(_file.get(), bytes.constData() + done, bytes.size() - done); });
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return fail("writing");
        }
        done += written;
    }
    return true;
}

bool PendingFile::setPermissions(mode_t mode)
{
    if (!_file)
        return false;
    if (fchmod(_file.get(), mode) == 0)
        return true;
    // The file is the writer's own and new, so a refusal can only mean that the file system keeps no modes, as FAT,
    // exFAT and many shares keep none; the file then has what the file system gives every file.
    return isLacking(errno) || fail("setting the permissions");
}

PendingFile::Commit PendingFile::commit(const QString& target, bool replace)
{
    // A disk that fills up, or a crash before the data is down, must not leave a cut file under the real name.
    if (!_file)
        return Commit::failed;
    if (fsync(_file.get()) != 0)
        return fail("putting it on the disk"), Commit::failed;
    const QByteArray from = nameOnDisk(_path);
    const QByteArray to = nameOnDisk(target);
    if ((replace ? rename(from.constData(), to.constData()) : renameAsNew(from.constData(), to.constData())) != 0) {
        if (!replace && errno == EEXIST)
            return Commit::nameTaken;
        return fail("renaming it into place"), Commit::failed;
    }
    _committed = true;
    // The file is in place either way; a folder that cannot be synced only makes the rename less certain to last.
    syncFolder(QFileInfo(target).path());
    return Commit::done;
}

bool PendingFile::isPendingName(const QString& fileName)
{
    const QRegularExpressionMatch match = matchPendingName(fileName);
    return match.hasMatch() && match.captured(1) == thisHost();
}

void removeIfNobodyHolds(const QString& path)
{
    const FileHandle file = openToLock(path, O_NONBLOCK);
    if (!file)
        return;
    const bool locked = flock(file.get(), LOCK_EX | LOCK_NB) == 0;
    // Without locks, as on NFS without its lock daemon, only the end of its writer tells a write that was cut short,
    // and nothing tells the end of a purchase.
    if ((locked || (errno != EWOULDBLOCK && writerHasEnded(path))) && stillNames(path, file))
        unlink(nameOnDisk(path).constData());
}

} // namespace zepta
