/// Whole-file reading and writing. A failing disk throws, which the server answers as its own error.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace zepta::site {

/// A disk that has no room for what the site writes, being full or over its quota: the site's trouble for now, and
/// never the client's.
class NoRoom : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws NoRoom when `error`, an errno, tells that the disk has no room, else a runtime_error, saying that the site
/// `cannot` do something, and why: what `error` means, or `otherwise` when it is 0.
[[noreturn]] void failWriting(const QString& cannot, int error, const QString& otherwise = {});

/// Follows no link, so that a link named like a file of the site cannot serve what it points to.
/// Empty when `path` is no regular file; throws when one cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path);
/// Like readRegularFile, but throws when `path` is no regular file.
QByteArray readFile(const QString& path);

/// A regular file on disk, open to be read in pieces. What it holds stays the same even when a new file takes its name.
class OpenFile {
public:
    /// Follows no link, as readRegularFile() does. Empty when `path` is no regular file.
    static std::shared_ptr<const OpenFile> open(const QString& path);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    qint64 size() const { return _size; }
    /// Reads up to `size` bytes from `offset` on, and answers how many; -1 when the disk fails.
    qint64 read(qint64 offset, char* data, qint64 size) const;

private:
    OpenFile(int handle, qint64 size) : _handle(handle), _size(size) {}

    int _handle;
    qint64 _size;
};

/// Leaves either the whole file or none.
void writeFile(const QString& path, const QByteArray& content);

/// Makes the folder, for its owner's eyes only, unless it exists. Answers `path`.
QString makeFolder(const QString& path);

} // namespace zepta::site
