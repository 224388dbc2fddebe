/*
 * Lists the app's folder, sorts the entries by creation time and keeps the paths that pass as
 * creations.
 */
#include "capture/CreationList.h"

#include "capture/CreationName.h"
#include "platform/device/FileSystem.h"
#include "settings/Config.h"

#include <algorithm>

namespace zepta {
namespace {

bool isCreation(const FileEntry& entry)
{
    // A product snapshot drops out because its last part is a time:
    // "zepta_purchase_2024-03-02_09-05-03.jpg" gives "09-05-03", which is no shape.
    return entry.size > 0 && isShapeName(shapePartOf(fileNameOf(entry.path)));
}

} // namespace

QStringList listCreations(FileSystem& files)
{
    std::vector<FileEntry> entries = files.list(files.inDocuments(Config::APP_DEVICE_FOLDER_PATH));
    std::ranges::sort(entries, [](const FileEntry& a, const FileEntry& b) {
        // The path breaks ties, so files with equal times keep the same order, and thus the same
        // index, from one listing to the next.
        return a.created != b.created ? a.created > b.created : a.path > b.path;
    });
    QStringList paths;
    for (const FileEntry& entry : entries) {
        if (isCreation(entry))
            paths << entry.path;
    }
    return paths;
}

} // namespace zepta
