/*
 * Builds replies that carry content: JSON is serialised into the body, while a file is either read
 * into the body or handed over open, to be read piecewise as it is sent.
 */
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
    // A value that is neither becomes an empty object, sent as {}.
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
    // Case matters: "a.min.js" gives text/javascript, but "a.PNG" an empty type, without which
    // send() leaves out a body held in memory.
    const QByteArray type = TYPES.value(QFileInfo(path).suffix());
    if (path.startsWith(':')) {
        auto body = readRegularFile(path);
        if (!body)
            return notFound();
        return {.type = type, .body = *std::move(body)};
    }
    // Opened before anything is sent, so that a failure can still become a 404.
    auto file = OpenFile::open(path);
    if (!file)
        return notFound();
    return {.type = type, .diskFile = std::move(file)};
}

} // namespace zepta::site
