#include "desktop/Attachments.h"

#include "platform/device/FileSystem.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

namespace zepta {

std::optional<QString> Attachments::keep(const QImage& image)
{
    const QString folder = Attachments::folder(_files);
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    for (const FileEntry& file : _files.list(folder)) {
        if (file.created < yesterday)
            _files.remove(file.path);
    }

    const QString path = folder + '/' + newName();
    return saveAs(image, path) ? std::optional(path) : std::nullopt;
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
