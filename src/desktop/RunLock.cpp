#include "desktop/RunLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zepta {
namespace {

/// Waits through signals.
int lockFile(int file, int operation)
{
    int result = 0;
    do {
        result = flock(file, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

RunLock::RunLock(const QString& path, const std::function<void()>& whileAlone)
{
    QDir().mkpath(QFileInfo(path).path());
    // Not inherited by the programs that the app starts, which could outlive it.
    _file = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file < 0)
        return;
    // Each copy shares the lock; only a copy that finds none to share it with gets it to itself.
    if (lockFile(_file, LOCK_EX | LOCK_NB) == 0)
        whileAlone();
    // A copy that starts meanwhile waits here until the one that had the lock to itself has done.
    lockFile(_file, LOCK_SH);
}

RunLock::~RunLock()
{
    if (_file >= 0)
        close(_file);
}

} // namespace zepta
