#include "desktop/Leftovers.h"

#include "capture/CreationName.h"
#include "desktop/Attachments.h"
#include "desktop/DesktopFileSystem.h"
#include "desktop/PendingFile.h"
#include "settings/Config.h"

#include <QDir>

namespace zepta {

void removeLeftovers(DesktopFileSystem& files)
{
    const QString creations = files.inDocuments(Config::APP_DEVICE_FOLDER_PATH);
    for (const QString& folder : {files.inDocuments(""), creations, files.inStorage(""), Attachments::folder(files)}) {
        const QDir listed(folder);
        for (const QString& name : listed.entryList(QDir::Files | QDir::Hidden)) {
            // A snapshot lives no longer than its purchase, whose copy of the app holds a lock on it until then.
            if (PendingFile::isPendingName(name) || (folder == creations && isProductSnapshotName(name)))
                removeIfNobodyHolds(listed.filePath(name));
        }
    }
    Attachments(files).removeOld();
}

} // namespace zepta
