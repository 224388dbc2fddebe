/// Chooses between the keyring and a file for the secure store.
#pragma once

#include "desktop/FileStore.h"
#include "desktop/KeyringStore.h"
#include "platform/device/FileSystem.h"

namespace zepta {

/// The keyring where one runs, unless the user's values went into the file at a time when none did.
inline std::unique_ptr<SecureStore> openSecureStore(FileSystem& files, const QString& appId)
{
    auto keyring = KeyringStore::open(appId);
    if (keyring && !(keyring->isEmpty() && files.exists(FileStore::path(files))))
        return keyring;
    return std::make_unique<FileStore>(files);
}

} // namespace zepta
