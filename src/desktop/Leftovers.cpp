#include "desktop/Leftovers.h"

#include "capture/CreationName.h"
#include "desktop/DesktopFileSystem.h"
#include "desktop/FileStore.h"
#include "settings/Config.h"

namespace zepta {
namespace {

bool isMadeAmongCreations(const QString& name)
{
    return isCreationName(name) || isProductSnapshotName(name);
}

/// A snapshot lives no longer than its purchase.
bool isLeftAmongCreations(const QString& path)
{
    const std::optional<QString> written = DesktopFileSystem::unfinishedWriteTo(path);
    return isProductSnapshotName(fileNameOf(path)) || (written && isMadeAmongCreations(fileNameOf(*written)));
}

} // namespace

void removeLeftovers(DesktopFileSystem& files)
{
    for (const FileEntry& file : files.list(files.inDocuments(Config::APP_DEVICE_FOLDER_PATH))) {
        if (isLeftAmongCreations(file.path))
            files.remove(file.path);
    }
    const QString store = FileStore::path(files);
    for (const FileEntry& file : files.list(files.inStorage(""))) {
        if (DesktopFileSystem::unfinishedWriteTo(file.path) == store)
            files.remove(file.path);
    }
}

} // namespace zepta
