#include "desktop/DesktopFileSystem.h"

#include "capture/CreationName.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

#include <filesystem>

namespace zepta {
namespace {

constexpr qint64 LARGEST_FILE = qint64{1} << 30;
constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;
/// As for any new file: what the umask allows.
constexpr mode_t FOR_ANYONE = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

QString standardFolder(QStandardPaths::StandardLocation location, const QString& name)
{
    return QDir(QStandardPaths::writableLocation(location)).absoluteFilePath(name);
}

} // namespace

DesktopFileSystem::DesktopFileSystem(const QString& dataDir)
    : _documents(dataDir.isEmpty() ? standardFolder(QStandardPaths::PicturesLocation, "Zepta")
                                   : QDir(dataDir).absolutePath()),
      _storage(dataDir.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation, "zepta")
                                 : _documents + "/private")
{
}

bool DesktopFileSystem::exists(const QString& path)
{
    return QFileInfo::exists(path);
}

std::optional<QByteArray> DesktopFileSystem::read(const QString& path)
{
    // Pipes and devices have no end to wait for.
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > LARGEST_FILE || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool DesktopFileSystem::write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    const QString folder = target.path();
    const bool isPrivate = path.startsWith(_storage + '/');
    if (!QDir().mkpath(folder) || (isPrivate && !QFile::setPermissions(_storage, OWNER_ONLY | QFile::ExeOwner)))
        return false;
    PendingFile file(folder, isPrivate ? S_IRUSR | S_IWUSR : FOR_ANYONE);
    // An order's snapshot is in use until its purchase removes it, and another copy of the app that starts meanwhile
    // must not take it for one that a crash left.
    const bool isInUse = isProductSnapshotName(target.fileName());
    if (!file.write(bytes) || (isInUse && !file.lockShared()) || !file.commit(path))
        return false;
    if (isInUse)
        _inUse[path] = file.release();
    return true;
}

bool DesktopFileSystem::remove(const QString& path)
{
    std::error_code error;
    std::filesystem::remove(QFile(path).filesystemFileName(), error);
    _inUse.erase(path);
    return !error;
}

std::vector<FileEntry> DesktopFileSystem::list(const QString& folder)
{
    std::vector<FileEntry> entries;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted)) {
        const QDateTime birth = file.birthTime();
        entries.push_back({file.absoluteFilePath(), file.size(), birth.isValid() ? birth : file.lastModified()});
    }
    return entries;
}

} // namespace zepta
