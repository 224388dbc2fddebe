/// The device's files. A file reference is an absolute path.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zepta {

struct FileEntry {
    QString path;
    qint64 size = 0;
    QDateTime created;
};

enum class NewFile { written, nameTaken, failed };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// A path in the app's documents folder, which the user can see.
    virtual QString inDocuments(const QString& relativePath) const = 0;
    /// A path in the app's private storage.
    virtual QString inStorage(const QString& relativePath) const = 0;

    virtual bool exists(const QString& path) = 0;
    virtual std::optional<QByteArray> read(const QString& path) = 0;

    /// Makes missing folders. The file ends up whole or as it was, never in between.
    [[nodiscard]] virtual bool write(const QString& path, const QByteArray& bytes) = 0;
    /// Like `write`, but never replaces anything: where the name is taken, by a file or a link, nothing is written.
    [[nodiscard]] virtual NewFile writeNew(const QString& path, const QByteArray& bytes) = 0;

    /// True when the file is gone afterwards.
    virtual bool remove(const QString& path) = 0;

    /// The files directly in a folder, in no set order; none when it is missing or unreadable.
    virtual std::vector<FileEntry> list(const QString& folder) = 0;
};

/// The last part of a path, with its extension.
inline QString fileNameOf(const QString& path)
{
    return path.section('/', -1);
}

} // namespace zepta
