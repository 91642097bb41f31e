/*
 * Reads, writes and deletes secrets through libsecret's blocking functions. Each operation opens
 * its own connection, looks up the matching items with `find`, which asks for them to be unlocked,
 * and then works on what it found. Failures leave as `KeyringError` by two ways: `call` translates
 * a reported error, and `require` turns down a result that is false without one.
 */
#include "TolvanePlatform/Secrets/Keyring.h"

#include "TolvanePlatform/Base/Owned.h"

#include <vector>

#include <libsecret/secret.h>

namespace tolvane::Keyring {
namespace {

using Service = Owned<SecretService, g_object_unref>;
using StoredItem = Owned<SecretItem, g_object_unref>;
using Value = Owned<SecretValue, secret_value_unref>;
using Attributes = Owned<GHashTable, g_hash_table_unref>;

/// Calls a libsecret function, all of which end in a cancellable and an error.
auto call(auto function, auto... arguments)
{
    GError* raw = nullptr;
    auto result = function(arguments..., nullptr, &raw);
    // Owning the error here frees it even though the next lines throw; its message is copied into
    // the exception first.
    if (const Owned<GError, g_error_free> error(raw); error) {
        // Only a locked item counts as a refusal. Other errors, such as a failed connection to the
        // bus, count as no answer.
        const bool refused = error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED;
        throw KeyringError(refused ? KeyringError::Kind::refused : KeyringError::Kind::unanswered,
                           QString::fromUtf8(error->message));
    }
    return result;
}

void require(bool done)
{
    if (!done)
        throw KeyringError(KeyringError::Kind::refused, "The keyring stayed locked");
}

/// A connection for each operation: libsecret's shared one does not survive a restart of the keyring.
Service connect()
{
    return Service(call(secret_service_open_sync, SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION));
}

Attributes attributesOf(const Item& item)
{
    // The table frees its keys and values with `g_free`, so it needs heap copies, also because the
    // `toUtf8` temporaries end with their statement.
    Attributes attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(attributes.get(), g_strdup("service"), g_strdup(item.service.toUtf8().constData()));
    g_hash_table_insert(attributes.get(), g_strdup("account"), g_strdup(item.account.toUtf8().constData()));
    return attributes;
}

/// Locked items are found too; `unlocking` asks the keyring to unlock them first.
std::vector<StoredItem> find(const Service& service, const Item& item, bool unlocking = true)
{
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | (unlocking ? SECRET_SEARCH_UNLOCK : 0));
    // `g_list_free` frees the links alone. The reference to each item passes to a `StoredItem`
    // below.
    const Owned<GList, g_list_free> list(
        call(secret_service_search_sync, service.get(), nullptr, attributesOf(item).get(), flags));
    std::vector<StoredItem> items;
    for (const GList* link = list.get(); link; link = link->next)
        items.emplace_back(SECRET_ITEM(link->data));
    return items;
}

} // namespace

std::optional<QByteArray> read(const Item& item)
{
    const Service service = connect();
    const auto items = find(service, item);
    if (items.empty())
        return std::nullopt;
    // The search did not ask for the secrets, so the item has none until this load.
    require(call(secret_item_load_secret_sync, items.front().get()));
    const Value value(secret_item_get_secret(items.front().get()));
    // Null when the load brought no secret, as for an item that is still locked.
    require(value != nullptr);
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    // The length is passed on so that a secret with zero bytes in it is not cut short.
    return QByteArray(bytes, static_cast<qsizetype>(length));
}

void write(const Item& item, const QByteArray& secret)
{
    const Service service = connect();
    const Value value(secret_value_new(secret.constData(), secret.size(), "text/plain"));
    const auto items = find(service, item);
    // All matches get the new secret, so it does not matter which of them `read` finds first.
    for (const StoredItem& stored : items)
        require(call(secret_item_set_secret_sync, stored.get(), value.get()));
    if (items.empty()) {
        // The label is only for display: service "mail" and account "work" give "mail work".
        // Lookups go by the attributes.
        const QByteArray label = (item.service + u' ' + item.account).toUtf8();
        require(call(secret_service_store_sync, service.get(), nullptr, attributesOf(item).get(),
                     SECRET_COLLECTION_DEFAULT, label.constData(), value.get()));
    }
}

void remove(const Item& item)
{
    const Service service = connect();
    // With no match the loop does nothing, so removing an absent item succeeds.
    for (const StoredItem& stored : find(service, item))
        require(call(secret_item_delete_sync, stored.get()));
    // Some keyrings ask before they delete, and one that was told no may still report success.
    if (!find(service, item, false).empty())
        throw KeyringError(KeyringError::Kind::refused, "The keyring kept the item");
}

} // namespace tolvane::Keyring
