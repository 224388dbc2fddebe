/// What the desktop's secure stores share: the items are read once, and every write goes through, also of a value
/// that the store already holds, so that an item changed from outside is put right.
#pragma once

#include "platform/device/SecureStore.h"

#include <QMap>

namespace zepta {

class CachedStore : public SecureStore {
public:
    using Items = QMap<QString, QString>;

    std::optional<QString> read(const QString& name) const final
    {
        return _items && _items->contains(name) ? std::optional(_items->value(name)) : std::nullopt;
    }

    bool write(const QString& name, const QString& value) final
    {
        if (!_items || !persist(name, value))
            return false;
        _items->insert(name, value);
        return true;
    }

    /// True when it could be read and holds nothing.
    bool isEmpty() const { return _items && _items->isEmpty(); }

protected:
    /// None for a store that could not be read, which then stays untouched for the whole run.
    explicit CachedStore(std::optional<Items> items) : _items(std::move(items))
    {
        if (!_items)
            qWarning("zepta: The stored settings cannot be read. They are left alone, and changes will not be kept.");
    }

private:
    virtual bool persist(const QString& name, const QString& value) = 0;

    std::optional<Items> _items;
};

} // namespace zepta
