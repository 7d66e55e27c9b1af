#include "app/update/manual_check.h"

#include "base/files.h"
#include "base/text.h"
#include "core/installation.h"
#include "core/logger.h"
#include "core/net/fetch.h"
#include "core/product.h"
#include "platform/system.h"

namespace qm::app {
namespace {

std::string install_kind() {
    if (platform::environment_variable("APPIMAGE")) return "appimage";
    if (path_exists("/var/lib/dpkg/info/quelmar-client.list")) return "deb";
    std::error_code ignored;
    for (const auto& package : fs::directory_iterator{"/var/lib/pacman/local", ignored}) {
        if (file_name_of(package).starts_with("quelmar-client-")) return "arch";
    }
    return "other";
}

}  // namespace

std::vector<std::uint64_t> parse_version_parts(std::string_view version) {
    while (version.starts_with('v')) version.remove_prefix(1);
    std::vector<std::uint64_t> parts;
    for (const auto& piece : split(version, ".-+")) {
        const auto number = parse_number<std::uint64_t>(piece);
        if (!number) break;
        parts.push_back(*number);
    }
    return parts;
}

bool is_newer_than_this(std::string_view version) {
    return parse_version_parts(version) > parse_version_parts(product_version);
}

std::optional<NewerVersion> check_update_manual() {
    const auto address = api_address("/latest.json");
    root_logger.debug("update check (manual) -> {}", address);
    const auto manifest = fetch_json(address);
    const auto latest = text_at(manifest, "version");
    root_logger.info("update check: current {}, latest {}", product_version, latest);
    if (!is_newer_than_this(latest)) return std::nullopt;
    return NewerVersion{latest, text_at(manifest, "notes"), installation().website_url, install_kind()};
}

}  // namespace qm::app
