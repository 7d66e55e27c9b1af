/*
 * Joins each release in the patch notes with an update name and its pictures. The first successful
 * call of `version_art` fetches the patch notes, the news and, where there is an API server, the
 * maker's index; `match_version_art` then does the joining on those documents alone. The name
 * found in a release's short text is the key to both the news and the maker's pictures, and a
 * hotfix takes over the entry of a named release before it.
 */
#include "game/art.h"

#include <re2/re2.h>

#include <ranges>

#include "base/error.h"
#include "base/guarded.h"
#include "base/text.h"
#include "core/installation.h"
#include "core/net/fetch.h"

namespace qm::game {
namespace {

const std::string vendor_base = "https://launchercontent.mojang.com";

/// Picture addresses by the lower-case name of an update.
using Pictures = std::map<std::string, std::string>;

Pictures maker_pictures(const Json& art_index, const std::string& art_base) {
    if (art_base.empty()) return {};
    Pictures pictures{{"wilderness bound", "wilderness-bound.jpg"},
                      {"chaos cubed", "chaos-cubed.jpg"},
                      {"tiny takeover", "tiny-takeover.jpg"},
                      {"mounts of mayhem", "mounts-of-mayhem.jpg"},
                      {"the copper age", "copper-age.jpg"}};
    for (const auto& [name, value] : as_object(art_index)) {
        // An index entry replaces the built-in picture of the same name, whatever its case.
        if (const auto file = as_text(value)) pictures[to_lower(name)] = *file;
    }
    for (auto& [name, address] : pictures) {
        // A bare file name is taken as lying under `art_base`; a full https address stays as it
        // is.
        if (!address.starts_with("https://")) address.insert(0, art_base);
    }
    return pictures;
}

/// Empty when the text names no update.
std::string update_name(const std::string& short_text) {
    // Tried in this order. "Today Tiny Takeover is out now" gives "Tiny Takeover" by the first,
    // and "the Mounts of Mayhem drop" gives "Mounts of Mayhem" by the third.
    static const RE2 headline_patterns[] = {
        {R"(^(?:Today )?([A-Z][\pL\pN_' ]+?) (?:is out now|has landed|charges into|is here|arrives))"},
        {R"(has entered (The [A-Z][\pL\pN_ ]+?)[!.])"},
        {R"((?:the|our) ([A-Z][\pL\pN_']*(?: (?:[A-Z][\pL\pN_']*|of|the|to|and))*) (?:game )?(?:drop|[Uu]pdate)\b)"},
    };
    for (const auto& pattern : headline_patterns) {
        if (std::string name; RE2::PartialMatch(short_text, pattern, &name)) {
            // The first pattern that matches is final: "Minecraft Live is here" answers empty and
            // does not go on to the next one.
            return name.size() < 4 || name.starts_with("Minecraft") ? "" : name;
        }
    }
    return "";
}

std::optional<std::string> news_picture(const Json& news, const std::string& lower_name) {
    for (const auto& item : list_at(news, "entries")) {
        const auto url = as_text(json_at(item, "newsPageImage", "url"));
        if (url && contains(to_lower(text_at(item, "title")), lower_name)) return vendor_base + *url;
    }
    return std::nullopt;
}

std::string_view version_major_minor(std::string_view version) {
    // "1.21.4" is cut at its second dot to "1.21"; "1.21" has none, so the whole text is taken.
    const auto first_dot = version.find('.');
    return first_dot == std::string_view::npos ? version
                                               : version.substr(0, version.find('.', first_dot + 1));
}

// For sources that only add pictures: a failure becomes null, and releases keep their names and
// patch note images.
Json fetch_if_possible(const std::string& url) {
    try {
        return fetch_json(url);
    } catch (const ErrorChain&) {
        return nullptr;
    }
}

VersionArt fetch_version_art() {
    Json patch_notes;
    try {
        patch_notes = fetch_json(vendor_base + "/v2/javaPatchNotes.json");
    } catch (const ErrorChain& error) {
        // Being offline is no fault of the launcher's.
        throw Refusal{error.what()};
    }
    const auto news = fetch_if_possible(vendor_base + "/v2/news.json");
    if (!has_api_server()) return match_version_art(patch_notes, news, nullptr, "");
    const auto art_base = api_address("/art/");
    return match_version_art(patch_notes, news, fetch_if_possible(art_base + "art.json"), art_base);
}

}  // namespace

VersionArt version_art() {
    static Guarded<std::optional<VersionArt>> cache;
    // The lock is held during the fetch, so callers arriving meanwhile wait and share its result.
    // If it throws, the cache stays empty and the next call tries again.
    const auto cached = cache.lock();
    if (!*cached) *cached = fetch_version_art();
    return **cached;
}

VersionArt match_version_art(const Json& patch_notes, const Json& news, const Json& art_index,
                             const std::string& art_base) {
    const auto pictures = maker_pictures(art_index, art_base);
    VersionArt art;
    std::optional<std::pair<std::string, VersionArtEntry>> last_named;
    // Oldest first, so that a hotfix comes after the release whose art it takes over.
    for (const auto& note : list_at(patch_notes, "entries") | std::views::reverse) {
        const auto version = as_text(json_at(note, "version"));
        const auto image = as_text(json_at(note, "image", "url"));
        if (text_at(note, "type") != "release" || !version || !image) continue;

        VersionArtEntry entry{.image = vendor_base + *image};
        if (const auto text = text_at(note, "shortText"); !contains(to_lower(text), "hotfix")) {
            entry.name = update_name(text);
            const auto lower_name = to_lower(entry.name);
            // The empty text is part of any title, so a nameless release would otherwise get the
            // first news picture.
            if (!lower_name.empty()) entry.wide = news_picture(news, lower_name);
            if (pictures.contains(lower_name)) entry.hd = pictures.at(lower_name);
        } else if (last_named && version_major_minor(last_named->first) == version_major_minor(*version)) {
            // The whole entry is taken, main image included: hotfix 1.21.5 gets that of a named
            // 1.21.4, but after 1.20.6 it would keep its own image and no name.
            entry = last_named->second;
        }
        // Copied before the move below empties `entry`. A hotfix that took over a name can pass it
        // on, and a nameless release leaves the last named one in place.
        if (!entry.name.empty()) last_named = {*version, entry};
        art[*version] = std::move(entry);
    }
    return art;
}

}  // namespace qm::game
