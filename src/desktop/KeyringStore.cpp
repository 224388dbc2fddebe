/*
 * Keeps each item as a secret of its own in the desktop's default collection, through libsecret's
 * blocking calls. Opening first makes sure that a keyring already runs, then connects to it, and
 * gives null if either step fails. The store's constructor loads the app's items into the base
 * class, and persist later writes single items over the same connection. Two attributes, the app's
 * id and the item's name, identify a secret.
 */
#include "desktop/KeyringStore.h"

#include <QFileInfo>

#include <libsecret/secret.h>

namespace zepta {

// Makes a C release function the deleter of a unique_ptr, which does not call it for null.
template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

namespace {

template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;
using Attributes = Owned<GHashTable, g_hash_table_unref>;
using Secret = Owned<SecretValue, secret_value_unref>;

void freeObjects(GList* list)
{
    // The search hands over both the list and a reference to each item in it, so both must be
    // released.
    g_list_free_full(list, g_object_unref);
}

constexpr const char* APP = "app";
constexpr const char* NAME = "name";
const SecretSchema SCHEMA{
    .name = "zepta.StoreItem",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{APP, SECRET_SCHEMA_ATTRIBUTE_STRING}, {NAME, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Merely connecting would launch a session bus and then a keyring, each where there is none.
bool keyringRuns()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"))
        return false;
    const Owned<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (!bus)
        return false;
    constexpr int TIMEOUT_MS = 1000;
    // This asks the bus who owns the name without launching the service behind it. Null covers
    // both a name that nobody owns and a bus that does not answer within a second.
    const Owned<GVariant, g_variant_unref> owner(
        g_dbus_connection_call_sync(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "GetNameOwner", g_variant_new("(s)", "org.freedesktop.secrets"), nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, TIMEOUT_MS, nullptr, nullptr));
    return owner != nullptr;
}

QString nameOf(SecretItem* item)
{
    const Attributes attributes(secret_item_get_attributes(item));
    return static_cast<const char*>(g_hash_table_lookup(attributes.get(), NAME));
}

QString textOf(SecretValue* secret)
{
    gsize size = 0;
    const char* bytes = secret_value_get(secret, &size);
    return QString::fromUtf8(bytes, static_cast<qsizetype>(size));
}

} // namespace

/// The app's secrets in the default collection.
class KeyringStore::Keyring {
public:
    // A failed step leaves the collection null, which is what exists() reports; the other methods
    // need a collection that is there.
    explicit Keyring(const QString& appId)
        : _appId(appId.toUtf8()), _service(secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr,
                                                                    SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr))
    {
        if (!_service)
            return;
        // GLib ends the whole process when the shared session bus closes, unless it is told not
        // to.
        g_dbus_connection_set_exit_on_close(g_dbus_proxy_get_connection(G_DBUS_PROXY(_service.get())), false);
        _collection.reset(secret_collection_for_alias_sync(_service.get(), SECRET_COLLECTION_DEFAULT,
                                                           SECRET_COLLECTION_NONE, nullptr, nullptr));
    }

    bool exists() const { return _collection != nullptr; }

    std::optional<Items> load() const
    {
        // The secrets of a locked collection cannot be read, so unlocking has to come before the
        // search.
        if (!unlock())
            return std::nullopt;
        const Attributes ours(secret_attributes_build(&SCHEMA, APP, _appId.constData(), nullptr));
        // Without SECRET_SEARCH_ALL the search would end at its first match. Loading the secrets
        // along with it is what lets secret_item_get_secret find them below.
        const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS);
        g_autoptr(GError) error = nullptr;
        const Owned<GList, freeObjects> found(
            secret_collection_search_sync(_collection.get(), &SCHEMA, ours.get(), flags, nullptr, &error));
        // An empty result is a null list as well, so only the error tells a failed search from an
        // app without items.
        if (error)
            return std::nullopt;

        Items items;
        for (const GList* link = found.get(); link; link = link->next) {
            auto* item = static_cast<SecretItem*>(link->data);
            const Secret secret(secret_item_get_secret(item));
            // One secret that cannot be had fails the whole load, rather than passing off an
            // incomplete set as everything.
            if (!secret)
                return std::nullopt;
            items.insert(nameOf(item), textOf(secret.get()));
        }
        return items;
    }

    bool store(const QByteArray& name, const QByteArray& value) const
    {
        // Storing under attributes that already exist updates that secret, so a name does not
        // gather duplicates.
        const Attributes attributes(
            secret_attributes_build(&SCHEMA, APP, _appId.constData(), NAME, name.constData(), nullptr));
        const Secret secret(secret_value_new(value.constData(), value.size(), "text/plain"));
        const QByteArray label = "ZEPTA " + name;
        return secret_service_store_sync(_service.get(), &SCHEMA, attributes.get(), SECRET_COLLECTION_DEFAULT,
                                         label.constData(), secret.get(), nullptr, nullptr);
    }

private:
    bool unlock() const
    {
        // A list of one, built on the stack, that borrows the collection and needs no freeing. The
        // unlock call returns how many objects it unlocked, so 0 after a declined prompt counts as
        // failure; an unlocked collection skips the call.
        GList collections{.data = _collection.get()};
        return !secret_collection_get_locked(_collection.get()) ||
               secret_service_unlock_sync(_service.get(), &collections, nullptr, nullptr, nullptr) > 0;
    }

    QByteArray _appId;
    Owned<SecretService> _service;
    Owned<SecretCollection> _collection;
};

std::unique_ptr<KeyringStore> KeyringStore::open(const QString& appId)
{
    if (!keyringRuns())
        return nullptr;
    auto keyring = std::make_unique<Keyring>(appId);
    return keyring->exists() ? std::make_unique<KeyringStore>(std::move(keyring)) : nullptr;
}

// The base class is initialised before the member, so load() runs while the parameter still holds
// the keyring.
KeyringStore::KeyringStore(std::unique_ptr<Keyring> keyring)
    : CachedStore(keyring->load()), _keyring(std::move(keyring))
{
}

// Defined here, where Keyring is a complete type, as its unique_ptr needs in order to delete it.
KeyringStore::~KeyringStore() = default;

bool KeyringStore::persist(const QString& name, const QString& value)
{
    return _keyring->store(name.toUtf8(), value.toUtf8());
}

} // namespace zepta
