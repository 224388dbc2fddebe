/// The real disk.
#pragma once

#include "desktop/PendingFile.h"
#include "platform/device/FileSystem.h"

#include <map>

namespace zepta {

class DesktopFileSystem : public FileSystem {
public:
    /// With a `dataDir` everything lies inside it. Without, the documents are in the app's own folder among the user's
    /// pictures: never the Documents folder, where the app would take any "email.txt" for its own and delete it.
    explicit DesktopFileSystem(const QString& dataDir);

    QString inDocuments(const QString& relativePath) const override { return _documents + '/' + relativePath; }
    QString inStorage(const QString& relativePath) const override { return _storage + '/' + relativePath; }

    /// Takes from a folder what others may do with it, and leaves its owner's rights as they are: a folder that its
    /// owner made read-only stays so. False where it is missing or cannot be changed.
    static bool keepToOwner(const QString& folder);

    bool exists(const QString& path) override;
    std::optional<QByteArray> read(const QString& path) override;
    /// What goes into the private storage is for its owner alone.
    /// A write replaces the file whole or not at all, even when the program is killed in the middle of it. A file that
    /// is rewritten keeps its permissions where the file system keeps them, and a link its place: the file that it
    /// names is written. What may not be written, the system refuses as it would to its owner. A failed write says in
    /// the log which step failed and why.
    bool write(const QString& path, const QByteArray& bytes) override;
    /// Where the file system can neither rename as new nor give a second name, it looks that the name is free before
    /// the rename, and a writer that takes the same name at the same moment can still lose its file.
    NewFile writeNew(const QString& path, const QByteArray& bytes) override;
    bool remove(const QString& path) override;
    std::vector<FileEntry> list(const QString& folder) override;

private:
    NewFile put(const QString& path, const QByteArray& bytes, bool replace);
    NewFile tryToPut(const QString& path, const QByteArray& bytes, bool replace, WriteFailure& failure);

    QString _documents;
    QString _storage;
    /// The files written to be removed again, each locked until it is.
    std::map<QString, FileHandle> _inUse;
};

} // namespace zepta
