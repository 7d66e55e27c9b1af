/*
 * Decides which addresses and paths the system may open for a page, and hands over those that
 * pass. The two functions for pages throw a `Refusal` for anything else, while the one for links
 * drops it silently and opens the rest from a spawned task. Both ways for addresses share one list
 * of schemes.
 */
#include "host/opener.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/files.h"
#include "base/tasks.h"
#include "base/text.h"
#include "host/content_types.h"
#include "platform/desktop.h"

namespace qm::host {
namespace {

constexpr std::array<std::string_view, 4> openable_schemes{"http://", "https://", "mailto:", "tel:"};

bool is_log_name(const fs::path& file) {
    const auto extension = extension_of(file);
    return extension == "log" || extension == "txt";
}

/// Whether the address is one of the web, of mail or of a telephone.
bool is_openable_url(std::string_view url) {
    return std::ranges::any_of(openable_schemes, [&](std::string_view scheme) {
        // `substr` stops at the end of a short address, so "tel" is compared with "tel:" and
        // fails.
        return equals_ignoring_case(url.substr(0, scheme.size()), scheme);
    });
}

}  // namespace

void open_url_for_page(const std::string& url) {
    if (!is_openable_url(url)) throw Refusal{"Not allowed to open url " + url};
    platform::open_url(url);
}

void open_path_for_page(const fs::path& path) {
    std::error_code unresolved;
    // The check and the opening both use the resolved target: a link "a.txt" that leads to "b.exe"
    // is judged as "b.exe". A path that cannot be resolved comes back empty instead of throwing.
    const auto target = fs::canonical(path, unresolved);
    const bool allowed =
        is_folder(target) || (is_file(target) && (is_media_name(target) || is_log_name(target)));
    if (!allowed) throw Refusal{"Not allowed to open path " + to_text(path)};
    platform::open_path(target);
}

void open_link_outside(std::string url) {
    if (is_openable_url(url)) spawn([url = std::move(url)] { platform::open_url(url); });
}

}  // namespace qm::host
