#include "social/pvp.h"

#include <algorithm>

#include "core/data_dir.h"
#include "core/json_files.h"

namespace qm::social {
namespace {

constexpr PvpStats most_per_report{.best_combo = 1000, .deaths = 500, .hits = 20'000, .kills = 500};

fs::path stats_file() {
    return data_dir() / "pvp.json";
}

}  // namespace

PvpStats PvpStats::from_json(const Json& value) {
    PvpStats stats;
    fields(stats,
           [&](const char* key, auto& count) { count = as_unsigned(json_at(value, key)).value_or(0); });
    return stats;
}

PvpStats load_pvp_stats() {
    PvpStats stats;
    read_if_present(stats_file(), [&](const Json& value) { stats = PvpStats::from_json(value); });
    return stats;
}

PvpStats record_pvp_stats(const PvpStats& report) {
    PvpStats totals;
    // As JSON, so that what others keep in the file stays there.
    Store<Json>{stats_file()}.update([&](Json& stored) {
        if (!stored.is_object()) stored = Json::object();
        totals = PvpStats::from_json(stored);
        for (const auto count : {&PvpStats::deaths, &PvpStats::hits, &PvpStats::kills}) {
            totals.*count += std::min(report.*count, most_per_report.*count);
        }
        totals.best_combo =
            std::max(totals.best_combo, std::min(report.best_combo, most_per_report.best_combo));
        stored.update(to_json(totals));
    });
    return totals;
}

}  // namespace qm::social
