#pragma once

#include <array>

#include "health/compat/mods.h"

namespace qm::health {

enum class ConflictKind { Breaks, Depends };

constexpr auto names_of(ConflictKind) {
    return std::array{std::pair{ConflictKind::Breaks, "breaks"}, std::pair{ConflictKind::Depends, "depends"}};
}

/// A declaration of one installed mod that another installed mod does not meet.
struct Conflict {
    std::string declarer;
    /// As the declarer wrote it, so possibly an alias.
    std::string target;
    ConflictKind kind = ConflictKind::Depends;
    std::string text;

    static void fields(auto& self, auto&& field) {
        field("declarer", self.declarer);
        field("target", self.target);
        field("kind", self.kind);
        field("text", self.text);
    }
};

/// A mod that is not installed at all is in conflict with nothing.
std::vector<Conflict> find_conflicts(const ModMap& mods);

/// Whether what `declarer` says under `kind` rules out that version of `target`.
bool rules_out(const ModMeta& declarer, ConflictKind kind, const std::string& target,
               std::string_view version);

}  // namespace qm::health
