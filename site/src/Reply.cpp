#include "Reply.h"

#include "Files.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zepta::site {

Reply Reply::json(const QJsonValue& value, Status status)
{
    const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return {
        .status = status, .type = "application/json; charset=utf-8", .body = document.toJson(QJsonDocument::Compact)};
}

Reply Reply::file(const QString& path)
{
    static const QHash<QString, QByteArray> TYPES = {
        {"css", "text/css"}, {"js", "text/javascript"}, {"jpg", "image/jpeg"},
        {"otf", "font/otf"}, {"png", "image/png"},      {"svg", "image/svg+xml"},
    };
    const QFileInfo file(path);
    if (!file.isFile())
        return notFound();
    return {.type = TYPES.value(file.suffix()), .body = readFile(path)};
}

} // namespace zepta::site
