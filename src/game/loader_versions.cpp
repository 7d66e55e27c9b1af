#include "game/loader_versions.h"

#include <algorithm>
#include <ranges>

#include "base/error.h"
#include "base/text.h"
#include "core/language.h"
#include "core/net/fetch.h"
#include "game/layout.h"

namespace qm::game {
namespace {

using Entries = std::vector<LoaderVersionEntry>;

const std::string forge_lists = "https://files.minecraftforge.net/net/minecraftforge/forge/";
const std::string neoforge_lists = "https://maven.neoforged.net/api/maven/versions/releases/net/neoforged/";

/// The game versions whose NeoForge builds lie under Forge's artifact.
constexpr std::string_view games_on_forge_artifact[] = {"1.20.1"};

Entries meta_versions(const std::string& loader, const std::string& game) {
    const auto builds = fetch_json(loader_meta_url(loader, game));
    Entries entries;
    for (const auto& build : as_list(builds)) {
        const auto version = text_at(build, "loader", "version");
        const bool marked_stable = as_bool(json_at(build, "loader", "stable")).value_or(false);
        entries.push_back({version, loader == "fabric" ? marked_stable : !contains(version, "-")});
    }
    return entries;
}

/// Oldest first.
std::vector<std::string> forge_builds(const std::string& game) {
    const auto builds =
        fetch_cached(forge_lists + "maven-metadata.json", cache_dir() / "forge-maven-metadata.json", 1h);
    return as_texts(json_at(builds, game));
}

std::string recommended_forge(const std::string& game) {
    try {
        return text_at(fetch_json(forge_lists + "promotions_slim.json"), "promos", game + "-recommended");
    } catch (const ErrorChain&) {
        return "";
    }
}

/// Whether `build` is `wanted`, perhaps with a branch name behind it.
bool is_build(std::string_view build, const std::string& wanted) {
    return build == wanted || build.starts_with(wanted + "-");
}

Entries forge_versions(const std::string& game) {
    const auto builds = forge_builds(game);
    const auto recommended = recommended_forge(game);
    Entries entries;
    for (const auto& build : builds | std::views::reverse) {
        entries.push_back(
            {build, !recommended.empty() && is_build(without_prefix(build, game + "-"), recommended)});
    }
    return entries;
}

/// "21.1." for 1.21.1, "21.0." for 1.21, "26.1.0." for 26.1 and "26.1.2." for 26.1.2.
std::string neoforge_prefix(const std::string& game) {
    auto numbers = split(game, ".");
    numbers.resize(3, "0");
    return std::string{without_prefix(join(numbers, "."), "1.")} + ".";
}

/// "47.1.106" as {47, 1, 106}; a part that is no number counts as 0.
std::vector<long> build_numbers(std::string_view build) {
    std::vector<long> numbers;
    for (const auto& part : split(build, ".")) numbers.push_back(parse_number<long>(part).value_or(0));
    return numbers;
}

/// Oldest first.
std::vector<std::string> neoforge_builds(const std::string& artifact) {
    return as_texts(json_at(fetch_json(neoforge_lists + artifact), "versions"));
}

Entries neoforge_versions(const std::string& game) {
    const auto artifact = neoforge_artifact(game);
    const auto builds = neoforge_builds(artifact);
    // The Forge artifact names its builds after the game version, all but a few that it lists bare.
    const auto prefix = artifact == "forge" ? game + "-" : neoforge_prefix(game);
    const auto is_for_game = [&](const std::string& build) {
        return build.starts_with(prefix) || (artifact == "forge" && !build.starts_with("1."));
    };
    Entries entries;
    for (const auto& build : builds | std::views::reverse) {
        if (is_for_game(build))
            entries.push_back({build, !contains(build, "beta") && !contains(build, "alpha")});
    }
    // The bare ones are listed last, whatever their number.
    if (artifact == "forge") {
        std::ranges::stable_sort(entries, std::ranges::greater{}, [&](const LoaderVersionEntry& entry) {
            return build_numbers(without_prefix(entry.version, prefix));
        });
    }
    return entries;
}

}  // namespace

Entries loader_versions(const std::string& loader, const std::string& game) {
    if (loader == "fabric" || loader == "quilt") return meta_versions(loader, game);
    if (loader == "forge") return forge_versions(game);
    if (loader == "neoforge") return neoforge_versions(game);
    return {};
}

std::string pick_loader_version(const Entries& versions, const std::string& loader, const std::string& game) {
    if (versions.empty())
        throw ErrorChain{tr("{} pro {} neexistuje", "{} doesn't exist for {}", loader, game)};
    const auto stable = std::ranges::find(versions, true, &LoaderVersionEntry::stable);
    return (stable == versions.end() ? versions.front() : *stable).version;
}

std::string loader_meta_url(const std::string& loader, const std::string& game) {
    const auto* service = loader == "fabric" ? "https://meta.fabricmc.net/v2" : "https://meta.quiltmc.org/v3";
    return fmt::format("{}/versions/loader/{}", service, url_segment(game));
}

std::string full_forge_version(const std::string& game, const std::string& version) {
    const auto wanted = fmt::format("{}-{}", game, without_prefix(version, game + "-"));
    try {
        for (const auto& build : forge_builds(game)) {
            if (is_build(build, wanted)) return build;
        }
    } catch (const ErrorChain&) {
        // Without the list, the usual form is still right for all but the old builds.
    }
    return wanted;
}

std::string neoforge_artifact(const std::string& game) {
    return std::ranges::count(games_on_forge_artifact, game) > 0 ? "forge" : "neoforge";
}

bool names_builds_after_game(const std::string& loader, const std::string& game) {
    return loader == "forge" || (loader == "neoforge" && neoforge_artifact(game) == "forge");
}

std::string with_game_in_front(const std::string& loader, const std::string& game,
                               const std::string& version) {
    if (!names_builds_after_game(loader, game) || version.empty() || version.starts_with(game))
        return version;
    return fmt::format("{}-{}", game, version);
}

std::string full_neoforge_version(const std::string& game, const std::string& version) {
    if (!names_builds_after_game("neoforge", game) || version.empty()) return version;
    const auto bare = std::string{without_prefix(version, game + "-")};
    const auto wanted = with_game_in_front("neoforge", game, bare);
    try {
        // A few builds on Forge's artifact were published without the game version in front.
        const auto builds = neoforge_builds(neoforge_artifact(game));
        if (!std::ranges::count(builds, wanted) && std::ranges::count(builds, bare)) return bare;
    } catch (const ErrorChain&) {
        // Without the list, the usual form is still right for all but those few.
    }
    return wanted;
}

}  // namespace qm::game
