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
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            if (PendingFile::isLeftByAnEndedWriter(name))
                QFile::remove(QDir(folder).filePath(name));
        }
    }
    for (const QString& name : QDir(creations).entryList(QDir::Files)) {
        if (isProductSnapshotName(name))
            removeIfNobodyHolds(QDir(creations).filePath(name));
    }
}

} // namespace zepta
