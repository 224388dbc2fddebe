/*
 * Keeps the items as members of one JSON object on disk. Construction reads the file once to fill
 * the base class, while every persist reads it again, sets one member and writes the whole object
 * back.
 */
#include "desktop/FileStore.h"

#include "platform/data/Json.h"
#include "platform/device/FileSystem.h"

#include <QJsonObject>

namespace zepta {
namespace {

std::optional<QJsonObject> load(FileSystem& files)
{
    const QString path = FileStore::path(files);
    // A missing file is an empty store. One that cannot be read or holds no object gives nullopt
    // instead, which keeps persist from writing over it.
    if (!files.exists(path))
        return QJsonObject();
    const QJsonValue content = json::parse(files.read(path).value_or(QByteArray())).value_or(QJsonValue());
    return content.isObject() ? std::optional(content.toObject()) : std::nullopt;
}

std::optional<CachedStore::Items> loadItems(FileSystem& files)
{
    const auto content = load(files);
    if (!content)
        return std::nullopt;
    CachedStore::Items items;
    for (const QString& name : content->keys())
        items.insert(name, json::text(content->value(name)));
    return items;
}

} // namespace

FileStore::FileStore(FileSystem& files) : CachedStore(loadItems(files)), _files(files) {}

QString FileStore::path(const FileSystem& files)
{
    return files.inStorage("store.json");
}

bool FileStore::persist(const QString& name, const QString& value)
{
    // Read anew, to keep what another window of the app has written since.
    auto content = load(_files);
    if (!content)
        return false;
    content->insert(name, value);
    return _files.write(path(_files), json::write(*content));
}

} // namespace zepta
