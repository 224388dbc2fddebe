#include "desktop/Leftovers.h"

#include "capture/CreationName.h"
#include "desktop/Attachments.h"
#include "desktop/DesktopFileSystem.h"
#include "desktop/PendingFile.h"
#include "settings/Config.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>

namespace zepta {
namespace {

/// A snapshot lives no longer than its purchase, whose copy of the app holds a lock on it until then.
void removeIfNobodyHolds(const QString& path)
{
    const FileHandle file(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file && flock(file.get(), LOCK_EX | LOCK_NB) == 0)
        QFile::remove(path);
}

} // namespace

void removeLeftovers(DesktopFileSystem& files)
{
    const QString creations = files.inDocuments(Config::APP_DEVICE_FOLDER_PATH);
    for (const QString& folder : {files.inDocuments(""), creations, files.inStorage(""), Attachments::folder(files)}) {
        const QDir listed(folder);
        for (const QString& name : listed.entryList(QDir::Files | QDir::Hidden)) {
            if (PendingFile::isLeftByAnEndedWriter(name))
                QFile::remove(listed.filePath(name));
            else if (folder == creations && isProductSnapshotName(name))
                removeIfNobodyHolds(listed.filePath(name));
        }
    }
    Attachments(files).removeOld();
}

} // namespace zepta
