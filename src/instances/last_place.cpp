/*
 * Finds where the player was last from the latest join line in the game's log, and otherwise from
 * the world played last. An empty server text stands for both a single-player session and a
 * missing log, and both lead to that fallback.
 */
#include "instances/last_place.h"

#include <re2/re2.h>

#include <ranges>

#include "base/files.h"
#include "base/text.h"
#include "instances/listing.h"
#include "instances/worlds.h"

namespace qm::instances {
namespace {

/// Empty when the last session ended in a world, or left no trace.
std::string last_server(const InstanceId& id) {
    const auto log = try_read_file(game_dir(id) / "logs" / "latest.log").value_or("");
    const auto lines = split_lines(log);
    // A single-player start matches too, with an empty text, and so ends the search before an
    // older server is reached.
    for (const auto& line : lines | std::views::reverse) {
        if (auto server = joined_server(line)) return std::move(*server);
    }
    return "";
}

std::optional<fs::path> newest_screenshot(const InstanceId& id) {
    std::vector<fs::path> screenshots;
    for (const auto& entry : list_folder_quietly(game_dir(id) / "screenshots")) {
        if (extension_of(entry) == "png") screenshots.push_back(entry);
    }
    return newest_of(screenshots);
}

}  // namespace

std::optional<std::string> joined_server(std::string_view log_line) {
    // Latin1 matches byte by byte, so a line that isn't valid UTF-8 can still match; the result is
    // converted at the end.
    static const RE2 server_join_pattern{
        R"(\]: (?:Connecting to ([^,\s]+), (\d+)\s*$|Starting integrated minecraft server))", RE2::Latin1};
    std::string host;
    std::string port;
    if (!RE2::PartialMatch(log_line, server_join_pattern, &host, &port)) return std::nullopt;
    // "Connecting to abc, 25566" gives "abc:25566"; with port 25565 it gives "abc".
    return lossy_utf8(host.empty() || port == "25565" ? host : host + ":" + port);
}

std::optional<LastPlace> instance_last_place(const std::string& id) {
    if (!is_plain_name(id)) return std::nullopt;
    if (auto server = last_server(id); !server.empty()) {
        return LastPlace{"server", std::move(server), newest_screenshot(id)};
    }
    const auto world = last_played_world(id);
    if (!world) return std::nullopt;
    const auto screenshot = newest_screenshot(id);
    return LastPlace{"world", file_name_of(*world), screenshot ? screenshot : world_icon(*world)};
}

}  // namespace qm::instances
