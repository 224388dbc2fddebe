#include "Files.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepta::site {
namespace {

[[noreturn]] void fail(const QString& action, const QFileDevice& file)
{
    throw std::runtime_error(
        QString("cannot %1 %2: %3").arg(action, file.fileName(), file.errorString()).toStdString());
}

/// Answers the handle of `path` opened for reading, and its status, unless it is no regular file.
std::optional<std::pair<int, struct stat>> openRegular(const QString& path)
{
    // Without O_NONBLOCK, a pipe of that name would hold the thread.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (handle < 0 || fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (handle >= 0)
            close(handle);
        return std::nullopt;
    }
    return std::pair(handle, status);
}

} // namespace

void failWriting(const QString& cannot, int error, const QString& otherwise)
{
    const std::string message = "cannot " + cannot.toStdString() + ": " +
                                (error != 0 ? std::generic_category().message(error) : otherwise.toStdString());
    if (error == ENOSPC || error == EDQUOT)
        throw NoRoom(message);
    throw std::runtime_error(message);
}

std::optional<QByteArray> readRegularFile(const QString& path)
{
    QFile file(path);
    // The compiled-in files are never links.
    if (path.startsWith(':')) {
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    const auto opened = openRegular(path);
    if (!opened)
        return std::nullopt;
    if (!file.open(opened->first, QIODevice::ReadOnly, QFile::AutoCloseHandle))
        fail("read", file);
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        fail("read", file);
    return content;
}

QByteArray readFile(const QString& path)
{
    auto content = readRegularFile(path);
    if (!content)
        throw std::runtime_error("cannot read " + path.toStdString() + ": there is no regular file");
    return *std::move(content);
}

std::shared_ptr<const OpenFile> OpenFile::open(const QString& path)
{
    const auto opened = openRegular(path);
    if (!opened)
        return nullptr;
    return std::shared_ptr<const OpenFile>(new OpenFile(opened->first, opened->second.st_size));
}

OpenFile::~OpenFile()
{
    close(_handle);
}

qint64 OpenFile::read(qint64 offset, char* data, qint64 size) const
{
    for (;;) {
        const ssize_t got = pread(_handle, data, static_cast<size_t>(size), offset);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

void writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // The call that fails leaves its reason here, which tells a full disk from the others.
    errno = 0;
    // commit() alone would overlook a disk that fills up while the last buffer is flushed.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit()) {
        const int error = errno;
        failWriting("write " + path, error, file.errorString());
    }
}

QString makeFolder(const QString& path)
{
    constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QDir(path).exists() && !(QDir().mkpath(path) && QFile::setPermissions(path, OWNER_ONLY)))
        throw std::runtime_error("cannot make the folder " + path.toStdString());
    return path;
}

} // namespace zepta::site
