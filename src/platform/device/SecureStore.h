/// Keeps small texts by name, across starts and away from other users.
#pragma once

#include <QString>

#include <optional>

namespace zepta {

/// A store that could not be opened has no items and refuses every write, so defaults never replace what it holds.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual std::optional<QString> read(const QString& name) const = 0;
    virtual bool write(const QString& name, const QString& value) = 0;
};

} // namespace zepta
