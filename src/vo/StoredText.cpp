#include "vo/StoredText.h"

#include "platform/device/FileSystem.h"
#include "platform/device/SecureStore.h"

namespace zepta {

StoredText::StoredText(SecureStore& store, FileSystem& files, QString item, const QString& legacyFile)
    : _store(store), _files(files), _item(std::move(item)),
      _legacyPath(legacyFile.isEmpty() ? QString() : files.inDocuments(legacyFile))
{
}

std::optional<QString> StoredText::load()
{
    if (!_legacyPath.isEmpty()) {
        if (const auto bytes = _files.read(_legacyPath))
            return QString::fromUtf8(*bytes);
        _legacyPath.clear(); // Missing, or unreadable: what was never read must not be deleted.
    }
    return _store.read(_item);
}

void StoredText::save(const QString& text)
{
    const bool stored = _store.write(_item, text);
    if (_legacyPath.isEmpty())
        return;
    if (stored && _files.remove(_legacyPath))
        _legacyPath.clear();
    else // The file stays and will be read first at the next start, so it must not fall behind.
        std::ignore = _files.write(_legacyPath, text.toUtf8());
}

} // namespace zepta
