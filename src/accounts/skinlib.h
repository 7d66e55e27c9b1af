#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/skin_image.h"

// The player's own collection of skins: "skin-library/index.json" with "<id>.png" beside it.
namespace qm::accounts {

struct SkinEntry {
    std::string id;
    std::string name;
    std::string variant;
    /// Unix seconds.
    std::int64_t added = 0;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("variant", self.variant);
        field("added", self.added);
    }
};

struct ListedSkin : SkinEntry {
    fs::path file;

    static void fields(auto& self, auto&& field) {
        SkinEntry::fields(self, field);
        field("file", self.file);
    }
};

/// The newest first.
std::vector<ListedSkin> skinlib_list();

// These three answer the new entry's id. Without a name, it is called after where it came from.
std::string skinlib_add_file(const fs::path& file, const std::string& name, const std::string& variant);
std::string skinlib_add_player(const std::string& player, const std::string& name);
std::string skinlib_add_current(const std::string& account_id, const std::string& name);

Skin library_skin(const std::string& id);
void skinlib_rename(const std::string& id, const std::string& name);
void skinlib_remove(const std::string& id);

}  // namespace qm::accounts
