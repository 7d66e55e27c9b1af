#pragma once

#include <cstdint>

#include "base/json.h"

// "pvp.json": the totals of the fights that the game mod has reported.
namespace qm::social {

struct PvpStats {
    std::uint64_t best_combo = 0;
    std::uint64_t deaths = 0;
    std::uint64_t hits = 0;
    std::uint64_t kills = 0;

    /// Whatever is not an unsigned whole number counts as 0.
    static PvpStats from_json(const Json& value);

    static void fields(auto& self, auto&& field) {
        field("bestCombo", self.best_combo);
        field("deaths", self.deaths);
        field("hits", self.hits);
        field("kills", self.kills);
    }
};

/// A missing or damaged file reads as zeros. One that cannot be opened just now throws, so that nobody takes
/// zeros for the player's totals.
PvpStats load_pvp_stats();

/// Adds a report, within what a minute of play can bring, and answers the new totals.
PvpStats record_pvp_stats(const PvpStats& report);

}  // namespace qm::social
