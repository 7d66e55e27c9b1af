/*
 * Gets the user's key from the desktop keyring or from a private file, and on request creates a
 * random one where none is found. The two public functions do not call each other, so the choice
 * and order of the sources lie with the caller. The keyring holds the key as base64 text, the file
 * as raw bytes, and either way a key of the wrong length counts as none.
 */
#include "platform/linux/user_key.h"

#include <libsecret/secret.h>
#include <unistd.h>

#include <thread>

#include "base/encoding.h"
#include "base/error.h"
#include "base/files.h"
#include "base/guarded.h"
#include "base/random.h"
#include "base/tasks.h"
#include "platform/disk.h"
#include "platform/folders.h"
#include "platform/system.h"

namespace qm::platform {
namespace {

// One limit for everything keyring_key() asks of the keyring, not for each call.
constexpr auto keyring_patience = 3s;

const SecretSchema key_schema{
    .name = "quelmar-client.key",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

std::optional<std::string> if_whole(std::optional<std::string> key) {
    return key && key->size() == user_key_size ? key : std::nullopt;
}

std::optional<std::string> key_of(SecretItem* item) {
    g_autoptr(SecretValue) value = secret_item_get_secret(item);  // None while the item is locked.
    const char* text = value ? secret_value_get_text(value) : nullptr;
    // Text that is not base64, or that decodes to another length, is treated like a missing
    // secret.
    return text ? if_whole(from_base64(text)) : std::nullopt;
}

std::optional<std::string> add_key(SecretService* service, GHashTable* attributes, GCancellable* cancel) {
    g_autoptr(SecretCollection) keyring = secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancel, nullptr);
    if (!keyring || secret_collection_get_locked(keyring)) return std::nullopt;

    auto key = random_bytes(user_key_size);
    g_autoptr(SecretValue) value = secret_value_new(to_base64(key).c_str(), -1, "text/plain");
    // CREATE_NONE leaves an existing item with the same attributes in place instead of replacing
    // it.
    g_autoptr(SecretItem) item = secret_item_create_sync(keyring, &key_schema, attributes, "Quelmar Client",
                                                         value, SECRET_ITEM_CREATE_NONE, cancel, nullptr);
    if (!item) return std::nullopt;
    return key;
}

// The key is completed under a random name in the same folder and only then gets its real one, so
// a reader finds either no file or a whole key.
void create_key_file(const fs::path& file) {
    const auto draft = with_suffix(file, "." + random_hex(8));
    make_parent_folder(draft);
    create_private_file(draft);
    // Once linked, the draft is just a second name for the key file, and removing it leaves the
    // key in place. After a rename there is nothing left to remove.
    const Finally tidy{[&] { remove_quietly(draft); }};
    write_file(draft, random_bytes(user_key_size));
    // The contents go to disk before the real name exists, so a crash cannot leave that name on an
    // unfinished key.
    flush_file(draft);
    // A link never replaces, so of two launchers that start together both end up with the first key.
    if (link(draft.c_str(), file.c_str()) != 0 && errno != EEXIST) fs::rename(draft, file);
    flush_folder(file.parent_path());
}

}  // namespace

std::optional<std::string> keyring_key(WhenMissing when_missing) {
    // Without an address the bus library would start a session bus of its own.
    if (!environment_variable("DBUS_SESSION_BUS_ADDRESS")) return std::nullopt;

    g_autoptr(GCancellable) cancel = g_cancellable_new();
    // Cancels whichever keyring call is running when the time is up. It is declared after the
    // cancellable it uses, and so is destroyed before it.
    const StoppableThread time_limit{[&](const StopToken& answered) {
        if (sleep_unless_stopped(keyring_patience, answered)) g_cancellable_cancel(cancel);
    }};
    g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancel, nullptr);
    if (!service) return std::nullopt;

    g_autoptr(GHashTable) attributes =
        secret_attributes_build(&key_schema, "application", "launcher", nullptr);
    g_autoptr(GError) error = nullptr;
    g_autolist(SecretItem) items = secret_service_search_sync(service, &key_schema, attributes,
                                                              SECRET_SEARCH_LOAD_SECRETS, cancel, &error);
    // Only the first match counts. If it is locked or damaged the answer is none, and no second
    // key is added beside it.
    if (items) return key_of(SECRET_ITEM(items->data));
    // An empty list alone does not show that the key is missing: a failed or cancelled search has
    // one too, and creating a key then could duplicate one that exists.
    if (error || when_missing == WhenMissing::GiveUp) return std::nullopt;
    return add_key(service, attributes, cancel);
}

std::optional<std::string> file_key(WhenMissing when_missing) {
    // Not in the settings folder, which is also the default data directory and can be moved away.
    const auto file = local_data_folder().value_or(".") / "quelmar-client" / "secrets.key";
    if (when_missing == WhenMissing::Create && !path_exists(file)) create_key_file(file);
    // Read back even after creating it, since another launcher's key may have got there first.
    return if_whole(try_read_file(file));
}

}  // namespace qm::platform
