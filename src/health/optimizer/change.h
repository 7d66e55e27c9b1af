#pragma once

#include <array>
#include <optional>
#include <string>

namespace qm::health {

/// How much the computer can take.
enum class Tier { Low, Mid, High };

constexpr auto names_of(Tier) {
    return std::array{std::pair{Tier::Low, "low"}, std::pair{Tier::Mid, "mid"},
                      std::pair{Tier::High, "high"}};
}

/// The ids of changes, besides those that switch a mod off.
namespace change_id {
inline const std::string mods = "mods";
/// Followed by "key=value".
inline const std::string option_prefix = "opt:";
inline const std::string sodium = "sodium";
/// Followed by MiB.
inline const std::string ram_prefix = "ram:";
}  // namespace change_id

struct OptimizeChange {
    std::string id;
    /// "mods", "conflicts", "duplicates", "video", "sodium" or "memory".
    std::string group;
    std::string title;
    std::string detail;
    /// Like `to`, as the player reads it.
    std::optional<std::string> from;
    std::optional<std::string> to;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("group", self.group);
        field("title", self.title);
        field("detail", self.detail);
        field("from", self.from);
        field("to", self.to);
    }
};

}  // namespace qm::health
