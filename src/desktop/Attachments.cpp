#include "desktop/Attachments.h"

#include "desktop/DesktopFileSystem.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

namespace zepta {

std::optional<QString> Attachments::keep(const QImage& image)
{
    removeOld();
    const QString path = folder(_files) + '/' + newName();
    if (!saveAs(image, path))
        return std::nullopt;
    DesktopFileSystem::keepToOwner(folder(_files)); // The write may have made it, like the rest of private storage.
    return path;
}

void Attachments::removeOld()
{
    const QString folder = Attachments::folder(_files);
    DesktopFileSystem::keepToOwner(folder); // Like the rest of private storage; a missing folder is left so.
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
