/*
 * Translates between an instance and the compact JSON of a shared pack. Writing lists the tracked
 * content in use as short arrays; reading turns each array back into an install item. Modrinth
 * items with a fixed version go through the bulk install first, and whatever that leaves joins the
 * others to be installed one by one. Overrides are copied last, so they land on top of the
 * installed content.
 */
#include "content/packs/shared_pack.h"

#include "content/packs/bulk_install.h"
#include "core/language.h"

namespace qm::content {
namespace {

// Part of the format: codes and exports already given out hold these numbers, so they must not
// change.
constexpr int modrinth_code = 0;
constexpr int curseforge_code = 1;

// Only a missing game version refuses the pack; a missing name gets a default. The loader version
// is taken as it stands, because the manifest was written from an instance's own record.
Instance describe_shared_pack(const Json& pack) {
    const auto game = as_text(json_at(pack, "v"));
    if (!game) throw ErrorChain{tr("chybí verze", "missing version")};
    return {.name = as_text(json_at(pack, "n")).value_or("Shared instance"),
            .icon = "share",
            .mc_version = *game,
            .loader = text_at(pack, "l"),
            .loader_version = text_at(pack, "lv"),
            .recording_mode = json_at(pack, "r") == true};
}

// Reads by position what `share_manifest` writes: source, project, version, kind. Any source
// number but 1 counts as Modrinth.
InstallItem item_of(const Json& entry) {
    const auto source =
        as_integer(json_at(entry, 0)) == curseforge_code ? curseforge_source : modrinth_source;
    InstallItem item{std::string{source}, text_at(entry, 1), kind_named(text_at(entry, 3))};
    // An empty version leaves the item without one, which also keeps it out of the bulk install.
    if (auto version = text_at(entry, 2); !version.empty()) item.version = std::move(version);
    return item;
}

/// Answers what is left to install one by one.
std::vector<InstallItem> install_in_bulk(const NewPack& pack, const std::vector<InstallItem>& items) {
    try {
        return install_pack_files(pack, items);
    } catch (const std::exception& error) {
        pack_logger.warn("modpack: bulk install failed, going one by one: {}", error_text(error));
        // Nothing is known of how far the bulk install came, so the whole list is tried again.
        return items;
    }
}

}  // namespace

Json share_manifest(const Instance& instance) {
    return share_manifest(instance, tracked_in_use(instance.id));
}

Json share_manifest(const Instance& instance, const TrackedFiles& in_use) {
    auto entries = Json::array();
    for (const auto& [key, tracked] : in_use) {
        // The order is the format; `item_of` finds the values by their index.
        entries.push_back({tracked.source == curseforge_source ? curseforge_code : modrinth_code,
                           tracked.project_id, tracked.version_id, tracked.kind});
    }
    return {{"n", instance.name},           {"v", instance.mc_version},
            {"l", instance.loader},         {"lv", instance.loader_version},
            {"r", instance.recording_mode}, {"c", std::move(entries)}};
}

Instance install_shared_pack(const Json& shared, const fs::path& overrides) {
    NewPack pack{describe_shared_pack(shared)};
    std::vector<InstallItem> in_bulk;
    std::vector<std::optional<InstallItem>> one_by_one;
    for (const auto& entry : list_at(shared, "c")) {
        auto item = item_of(entry);
        if (item.source == modrinth_source && item.version) {
            in_bulk.push_back(std::move(item));
        } else {
            one_by_one.emplace_back(std::move(item));
        }
    }
    // With five entries, three of them fit for bulk and one of those left over, `install_each`
    // gets 2 + 1 = 3 and counts its progress out of 3.
    for (auto& item : install_in_bulk(pack, in_bulk)) one_by_one.push_back(std::move(item));

    pack.install_each(one_by_one, installing_label());
    // While the pack's work still names the instance, which keeps a delete out.
    if (!overrides.empty()) instances::copy_into_game_dir(overrides, pack.instance().id);
    return pack.finish();
}

}  // namespace qm::content
