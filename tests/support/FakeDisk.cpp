/*
 * Keeps the files in a sorted map from the full path to bytes and date; folders exist only as
 * beginnings of paths. The calls that the app makes ask fails first, which also counts down to the
 * call chosen by failCall, while put, content and paths go straight to the map.
 */
#include "support/FakeDisk.h"

namespace zepta {
namespace {

// The closing slash keeps /a from also matching /ab/x.
QString withSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace

QString FakeDisk::put(const QString& path, const QByteArray& bytes, const QDateTime& created)
{
    _files[path] = {bytes, created.isValid() ? created : _scheduler.dateTime()};
    return path;
}

std::optional<QByteArray> FakeDisk::content(const QString& path) const
{
    const auto file = _files.find(path);
    return file == _files.end() ? std::nullopt : std::optional(file->second.bytes);
}

QStringList FakeDisk::paths(const QString& folder) const
{
    QStringList found;
    for (const auto& [path, file] : _files) {
        if (path.startsWith(withSlash(folder)))
            found << path;
    }
    return found;
}

std::optional<QByteArray> FakeDisk::read(const QString& path)
{
    // A read counts towards failCall even when the file doesn't exist; both cases return none.
    return fails(_readsFail) ? std::nullopt : content(path);
}

bool FakeDisk::write(const QString& path, const QByteArray& bytes)
{
    if (fails(_writesFail))
        return false;
    put(path, bytes);
    return true;
}

NewFile FakeDisk::writeNew(const QString& path, const QByteArray& bytes)
{
    // The rival's file goes in once, through put, so it neither fails nor counts. The check below
    // then finds the name taken and returns before write could count a call.
    if (_takenMeanwhile.removeOne(path))
        put(path, "another copy's");
    if (exists(path))
        return NewFile::nameTaken;
    return write(path, bytes) ? NewFile::written : NewFile::failed;
}

bool FakeDisk::remove(const QString& path)
{
    if (fails(_removesFail))
        return false;
    _files.erase(path);
    return true;
}

std::vector<FileEntry> FakeDisk::list(const QString& folder)
{
    std::vector<FileEntry> entries;
    if (fails(_readsFail))
        return entries;
    for (const auto& [path, file] : _files) {
        // Takes direct children only: in /a, the file /a/b.txt matches, but /a/c/b.txt doesn't
        // equal /a/b.txt.
        if (path == withSlash(folder) + fileNameOf(path))
            entries.push_back({path, file.bytes.size(), file.created});
    }
    return entries;
}

} // namespace zepta
