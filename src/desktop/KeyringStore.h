/// The secure store in the desktop's keyring, one secret for each item.
#pragma once

#include "desktop/CachedStore.h"

#include <memory>

namespace zepta {

class KeyringStore : public CachedStore {
public:
    /// Null when no keyring runs; none is started. A locked one asks the user once, and is unreadable if they decline.
    static std::unique_ptr<KeyringStore> open(const QString& appId);

    class Keyring;
    explicit KeyringStore(std::unique_ptr<Keyring> keyring);
    ~KeyringStore() override;

private:
    bool persist(const QString& name, const QString& value) override;

    std::unique_ptr<Keyring> _keyring;
};

} // namespace zepta
