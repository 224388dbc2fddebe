/// The real disk.
#pragma once

#include "platform/device/FileSystem.h"

namespace zepta {

class DesktopFileSystem : public FileSystem {
public:
    /// With a `dataDir` everything lies inside it. Without, the documents are in the app's own folder among the user's
    /// pictures: never the Documents folder, where the app would take any "email.txt" for its own and delete it.
    explicit DesktopFileSystem(const QString& dataDir);

    QString inDocuments(const QString& relativePath) const override { return _documents + '/' + relativePath; }
    QString inStorage(const QString& relativePath) const override { return _storage + '/' + relativePath; }

    bool exists(const QString& path) override;
    std::optional<QByteArray> read(const QString& path) override;
    /// What goes into the private storage is for its owner alone.
    bool write(const QString& path, const QByteArray& bytes) override;
    bool remove(const QString& path) override;
    std::vector<FileEntry> list(const QString& folder) override;

    /// The path that a write was to end in, if this is the name of its temporary file: the path with a dot and six
    /// letters added. Such a file outlives its write only when the program ends in the middle of it.
    static std::optional<QString> unfinishedWriteTo(const QString& temporaryPath);

private:
    QString _documents;
    QString _storage;
};

} // namespace zepta
