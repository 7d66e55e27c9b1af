#include "accounts/skinlib.h"

#include <algorithm>

#include "accounts/appearance.h"
#include "base/files.h"
#include "base/random.h"
#include "base/text.h"
#include "core/data_dir.h"
#include "core/json_files.h"
#include "core/language.h"

namespace qm::accounts {
namespace {

using Entries = std::vector<SkinEntry>;

fs::path library_dir() {
    return data_dir() / "skin-library";
}

Store<Entries> library_index() {
    return Store<Entries>{library_dir() / "index.json"};
}

fs::path picture_of(const std::string& id) {
    return child_path(library_dir(), id + ".png");
}

SkinEntry& find_in(Entries& entries, const std::string& id) {
    const auto found = std::ranges::find(entries, id, &SkinEntry::id);
    if (found == entries.end()) fail("skin not in library");
    return *found;
}

std::string add_skin(const Skin& skin, std::string_view name, std::string_view origin) {
    const SkinEntry entry{random_hex(32), std::string{trim(is_blank(name) ? origin : name)}, skin.variant(),
                          unix_seconds()};
    // The picture first, so that the index never names one that is missing.
    replace_file(picture_of(entry.id), skin.png);
    library_index().update([&](Entries& entries) { entries.insert(entries.begin(), entry); });
    return entry.id;
}

}  // namespace

std::vector<ListedSkin> skinlib_list() {
    std::vector<ListedSkin> skins;
    for (const auto& entry : library_index().load()) {
        if (is_plain_name(entry.id)) skins.push_back({entry, picture_of(entry.id)});
    }
    return skins;
}

std::string skinlib_add_file(const fs::path& file, const std::string& name, const std::string& variant) {
    return add_skin(read_skin_file(file, variant), name, to_text(file.stem()));
}

std::string skinlib_add_player(const std::string& player, const std::string& name) {
    return add_skin(fetch_player_skin(player), name, player);
}

std::string skinlib_add_current(const std::string& account_id, const std::string& name) {
    return add_skin(current_skin(account_id), name, account_with_id(account_id).username);
}

Skin library_skin(const std::string& id) {
    auto entries = library_index().load();
    const auto& entry = find_in(entries, id);
    return read_skin_file(picture_of(entry.id), entry.variant);
}

void skinlib_rename(const std::string& id, const std::string& name) {
    if (is_blank(name)) throw ErrorChain{tr("Jméno nemůže být prázdné", "The name can't be empty")};
    library_index().update([&](Entries& entries) { find_in(entries, id).name = trim(name); });
}

void skinlib_remove(const std::string& id) {
    const auto picture = picture_of(id);
    library_index().update([&](Entries& entries) {
        std::erase_if(entries, [&](const SkinEntry& entry) { return entry.id == id; });
    });
    remove_quietly(picture);
}

}  // namespace qm::accounts
