/// The secure store without a keyring: one JSON file in the private storage.
#pragma once

#include "desktop/CachedStore.h"

namespace zepta {

class FileSystem;

class FileStore : public CachedStore {
public:
    explicit FileStore(FileSystem& files);

    static QString path(const FileSystem& files);

private:
    bool persist(const QString& name, const QString& value) override;

    FileSystem& _files;
};

} // namespace zepta
