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
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zepta {
namespace {

/// Host names may hold anything; in a file name only these stay.
QString thisHost()
{
    static const QString host = QSysInfo::machineHostName().replace(QRegularExpression("[^A-Za-z0-9.-]"), "_");
    return host;
}

/// Such as ".zepta-studio-4711-3.tmp": hidden, and of the app, the host, the process and its write.
QString pendingName(qint64 process, int write)
{
    return QString(".zepta-%1-%2-%3.tmp").arg(thisHost()).arg(process).arg(write);
}

bool isRunning(pid_t process)
{
    return process == getpid() || kill(process, 0) == 0 || errno == EPERM;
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

/// A rename lasts only once the folder that holds the new name is on the disk too.
void syncFolder(const QString& folder)
{
    const FileHandle handle(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle)
        fsync(handle.get());
}

} // namespace

PendingFile::PendingFile(const QString& folder, mode_t mode)
{
    static std::atomic<int> writes;
    // A name can stay behind from an earlier start of the system, under a number that this process has now.
    for (int attempt = 0; attempt < 100 && !_file && (attempt == 0 || errno == EEXIST); ++attempt) {
        _path = QDir(folder).filePath(pendingName(getpid(), ++writes));
        _file = FileHandle(retried(
            [&] { return open(QFile::encodeName(_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); }));
    }
}

PendingFile::~PendingFile()
{
    if (_file && !_committed)
        unlink(QFile::encodeName(_path).constData());
}

bool PendingFile::write(const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            retried([&] { return ::write(_file.get(), bytes.constData() + done, bytes.size() - done); });
        if (written <= 0)
            return false;
        done += written;
    }
    return bool(_file);
}

bool PendingFile::lockShared()
{
    return _file && retried([&] { return flock(_file.get(), LOCK_SH); }) == 0;
}

bool PendingFile::commit(const QString& target)
{
    // A disk that fills up, or a crash before the data is down, must not leave a cut file under the real name.
    if (!_file || fsync(_file.get()) != 0)
        return false;
    if (rename(QFile::encodeName(_path).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    _committed = true;
    // The file is in place either way; a folder that cannot be synced only makes the rename less certain to last.
    syncFolder(QFileInfo(target).path());
    return true;
}

bool PendingFile::isLeftByAnEndedWriter(const QString& fileName)
{
    static const QRegularExpression pending(R"(^\.zepta-(.+)-([1-9][0-9]{0,9})-[1-9][0-9]{0,9}\.tmp$)");
    const QRegularExpressionMatch match = pending.match(fileName);
    bool isNumber = false;
    const qint64 process = match.captured(2).toLongLong(&isNumber);
    return match.hasMatch() && match.captured(1) == thisHost() && isNumber && process <= INT_MAX &&
           !isRunning(pid_t(process));
}

} // namespace zepta
