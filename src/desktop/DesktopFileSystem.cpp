/*
 * Reads, writes, lists and removes files, and decides where the documents and the private storage
 * lie. Both kinds of write go through put, which logs failures, and tryToPut, which checks the
 * target, fills a PendingFile and then commits it under the final name. Writes into private
 * storage first close its top folder to other users. Product snapshots stay registered as in use
 * from their write until remove is called for the same path.
 */
#include "desktop/DesktopFileSystem.h"

#include "capture/CreationName.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace zepta {
namespace {

// 1 << 30 is 1,073,741,824 bytes. A file of exactly that size is still read.
constexpr qint64 LARGEST_FILE = qint64{1} << 30;
constexpr mode_t OWNER_READ_WRITE = S_IRUSR | S_IWUSR;
/// As for any new file: what the umask allows.
constexpr mode_t FOR_ANYONE = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
// Masks the file type out of a mode: 0100644 becomes 0644.
constexpr mode_t PERMISSIONS = S_IRWXU | S_IRWXG | S_IRWXO;

QString standardFolder(QStandardPaths::StandardLocation location, const QString& name)
{
    return QDir(QStandardPaths::writableLocation(location)).absoluteFilePath(name);
}

} // namespace

// With a data folder of /tmp/x, documents go to /tmp/x and private files to /tmp/x/private. The
// second path is built from the first, so _documents has to be initialised before _storage.
DesktopFileSystem::DesktopFileSystem(const QString& dataDir)
    : _documents(dataDir.isEmpty() ? standardFolder(QStandardPaths::PicturesLocation, "Zepta")
                                   : QDir(dataDir).absolutePath()),
      _storage(dataDir.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation, "zepta")
                                 : _documents + "/private")
{
}

bool DesktopFileSystem::keepToOwner(const QString& folder)
{
    struct stat status {};
    if (stat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    const mode_t others = S_IRWXG | S_IRWXO;
    // A mode of 0755 has 055 set for others, so it is changed to 0700. A folder that is already
    // closed needs no chmod.
    return (status.st_mode & others) == 0 ||
           chmod(QFile::encodeName(folder).constData(), status.st_mode & S_IRWXU) == 0;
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
    // An error halfway gives no result, rather than the part that was read.
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool DesktopFileSystem::write(const QString& path, const QByteArray& bytes)
{
    return put(path, bytes, true) == NewFile::written;
}

NewFile DesktopFileSystem::writeNew(const QString& path, const QByteArray& bytes)
{
    return put(path, bytes, false);
}

NewFile DesktopFileSystem::put(const QString& path, const QByteArray& bytes, bool replace)
{
    WriteFailure failure;
    const NewFile result = tryToPut(path, bytes, replace, failure);
    // A taken name is an ordinary answer for writeNew, so it is not logged.
    if (result == NewFile::failed)
        qWarning("zepta: %s was not written: %s", qPrintable(path), qPrintable(failure.text()));
    return result;
}

NewFile DesktopFileSystem::tryToPut(const QString& path, const QByteArray& bytes, bool replace, WriteFailure& failure)
{
    // The default argument is evaluated at each call, so errno is that of the step that just
    // failed. Nothing that may change errno belongs between that step and this call.
    const auto failed = [&](const char* step, int error = errno) {
        failure = {step, error};
        return NewFile::failed;
    };
    // The slash keeps a sibling such as zepta-old from counting as part of the folder zepta.
    const bool isPrivate = path.startsWith(_storage + '/');
    std::error_code madeFolder;
    std::filesystem::create_directories(QFile(QFileInfo(path).path()).filesystemFileName(), madeFolder);
    if (madeFolder)
        return failed("making its folder", madeFolder.value());
    if (isPrivate && !keepToOwner(_storage))
        return failed("making the private folder owner-only");

    // A link stays, and the file that it names is written, beside that file.
    QString target = path;
    struct stat existing {};
    // lstat looks at the link itself, so a link whose file is gone still counts as existing, and
    // writeNew reports its name as taken.
    const bool exists = lstat(QFile::encodeName(path).constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return failed("looking it up");
    if (exists && !replace)
        return NewFile::nameTaken;
    if (exists && S_ISLNK(existing.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> named(realpath(QFile::encodeName(path).constData(), nullptr),
                                                                &std::free);
        // realpath gives null for a link that leads nowhere. The stat replaces the link's own
        // details with those of the file it names, which the directory check and the permissions
        // below rely on.
        if (!named || stat(named.get(), &existing) != 0)
            return failed("following its link");
        target = QFile::decodeName(named.get());
    }
    // No system call failed here, so the error is given explicitly.
    if (exists && S_ISDIR(existing.st_mode))
        return failed("checking that it may be written", EISDIR);
    if (exists && access(QFile::encodeName(target).constData(), W_OK) != 0)
        return failed("checking that it may be written");

    // A file that is rewritten keeps its permissions, and until then the new content is its owner's alone.
    PendingFile file(QFileInfo(target).path(), exists || isPrivate ? OWNER_READ_WRITE : FOR_ANYONE);
    // An order's snapshot is in use until its purchase removes it, and another copy of the app that starts meanwhile
    // must not take it for one that a crash left.
    const bool isInUse = isProductSnapshotName(QFileInfo(target).fileName());
    // The old permissions are set before the commit, so the file already has them when it takes
    // its final name.
    if (!file.write(bytes) || (exists && !file.setPermissions(existing.st_mode & PERMISSIONS))) {
        failure = file.failure();
        return NewFile::failed;
    }
    switch (file.commit(target, replace)) {
    // The name may have been taken since the lookup above, so the commit can still find it in use.
    case PendingFile::Commit::nameTaken:
        return NewFile::nameTaken;
    case PendingFile::Commit::failed:
        failure = file.failure();
        return NewFile::failed;
    case PendingFile::Commit::done:
        break;
    }
    // Kept under the path that the caller gave, not the target of a link, because remove looks it
    // up by that path.
    if (isInUse)
        _inUse[path] = file.release();
    return NewFile::written;
}

bool DesktopFileSystem::remove(const QString& path)
{
    std::error_code error;
    std::filesystem::remove(QFile(path).filesystemFileName(), error);
    _inUse.erase(path);
    // A file that was already missing sets no error, so removing it counts as success.
    return !error;
}

std::vector<FileEntry> DesktopFileSystem::list(const QString& folder)
{
    std::vector<FileEntry> entries;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted)) {
        const QDateTime birth = file.birthTime();
        // Some file systems record no birth time, and the last change then stands in for it.
        entries.push_back({file.absoluteFilePath(), file.size(), birth.isValid() ? birth : file.lastModified()});
    }
    return entries;
}

} // namespace zepta
