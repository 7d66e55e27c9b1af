#include "game/loader_versions.h"

#include <algorithm>
#include <ranges>
#include <utility>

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

/// Listed by the repository, which has no installer for them. The bare ones of Forge's artifact, such as
/// "47.1.82", are never offered, as they lack the game version in front.
constexpr std::string_view neoforge_builds_without_installer[] = {"1.20.1-47.1.7"};

constexpr long first_forge_installer[] = {1, 6, 1};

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
    if (!has_installer("forge", game, "")) return {};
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

/// A snapshot or pre-release is named after its release: "26.1-snapshot-3" is {"26.1", "snapshot-3"}.
std::pair<std::string, std::string> release_and_stage(const std::string& game) {
    const auto dash = game.find('-');
    if (dash == std::string::npos) return {game, ""};
    return {game.substr(0, dash), game.substr(dash + 1)};
}

/// The stage of the game that a build is made for, behind a "+": "26.1.0.0-alpha.7+snapshot-3" is for
/// "snapshot-3"; a build of the release has none.
std::string_view stage_of_build(std::string_view build) {
    const auto plus = build.find('+');
    return plus == std::string_view::npos ? "" : build.substr(plus + 1);
}

/// Oldest first.
std::vector<std::string> neoforge_builds(const std::string& artifact) {
    return as_texts(json_at(fetch_json(neoforge_lists + artifact), "versions"));
}

Entries neoforge_versions(const std::string& game) {
    const auto artifact = neoforge_artifact(game);
    const auto [release, stage] = release_and_stage(game);
    // The Forge artifact names its builds after the game version.
    const auto prefix = artifact == "forge" ? game + "-" : neoforge_prefix(release);
    const auto is_offered = [&](const std::string& build) {
        return build.starts_with(prefix) && stage_of_build(build) == stage &&
               has_installer("neoforge", game, build);
    };
    Entries entries;
    for (const auto& build : neoforge_builds(artifact) | std::views::reverse) {
        if (is_offered(build))
            entries.push_back({build, !contains(build, "beta") && !contains(build, "alpha")});
    }
    return entries;
}

/// "1.7.10_pre4" as {1, 7, 10}: the leading digits of each level, up to the first level without any.
std::vector<long> release_numbers(std::string_view game) {
    std::vector<long> numbers;
    for (const auto& level : split(game, ".")) {
        const auto digits = level.substr(0, level.find_first_not_of("0123456789"));
        if (digits.empty()) break;
        numbers.push_back(parse_number<long>(digits).value_or(0));
    }
    return numbers;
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

bool has_installer(const std::string& loader, const std::string& game, const std::string& build) {
    // Forge's installers begin with 1.6.1; those for 1.5.2 predate the version files of today's.
    if (loader == "forge")
        return !std::ranges::lexicographical_compare(release_numbers(game), first_forge_installer);
    if (loader == "neoforge") return std::ranges::count(neoforge_builds_without_installer, build) == 0;
    return true;
}

}  // namespace qm::game
