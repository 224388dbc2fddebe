/// A text that survives restarts: an item of the secure store, which earlier versions may have kept in a plain file.
#pragma once

#include <QString>

#include <optional>

namespace zepta {

class FileSystem;
class SecureStore;

class StoredText {
public:
    /// `legacyFile` is a name in the documents folder.
    StoredText(SecureStore& store, FileSystem& files, QString item, const QString& legacyFile = {});

    /// The legacy file's content if there is one, else the item's.
    std::optional<QString> load();

    /// Writes the item and, only once that has succeeded, deletes the legacy file.
    void save(const QString& text);

private:
    SecureStore& _store;
    FileSystem& _files;
    QString _item;
    QString _legacyPath; ///< Empty when there is no file to delete.
};

} // namespace zepta
