#include "desktop/Attachments.h"

#include "platform/device/FileSystem.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

#include <QFile>
#include <QFileInfo>

namespace zepta {

namespace {

/// Like the rest of private storage, whose owner's own rights stay as they are. A folder that is not there yet is left
/// so.
void letOnlyTheOwnerIn(const QString& folder)
{
    const QFile::Permissions owners = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions now = QFile::permissions(folder);
    if (QFileInfo(folder).isDir() && (now & others))
        QFile::setPermissions(folder, now & owners);
}

} // namespace

std::optional<QString> Attachments::keep(const QImage& image)
{
    removeOld();
    const QString path = folder(_files) + '/' + newName();
    if (!saveAs(image, path))
        return std::nullopt;
    letOnlyTheOwnerIn(folder(_files)); // The write may have made it.
    return path;
}

void Attachments::removeOld()
{
    const QString folder = Attachments::folder(_files);
    letOnlyTheOwnerIn(folder);
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    for (const FileEntry& file : _files.list(folder)) {
        if (file.created < yesterday)
            _files.remove(file.path);
    }
}

bool Attachments::saveAs(const QImage& image, const QString& path)
{
    const QByteArray jpeg = encodeJpeg(image, Config::JPG_ENCODER_QUALITY);
    return !jpeg.isEmpty() && _files.write(path, jpeg);
}

QString Attachments::newName()
{
    return QDateTime::currentDateTime().toString("'zepta-'yyyyMMdd-HHmmsszzz'.jpg'");
}

QString Attachments::folder(const FileSystem& files)
{
    return files.inStorage("attachments");
}

} // namespace zepta
