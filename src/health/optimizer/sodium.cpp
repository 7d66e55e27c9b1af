/*
 * Reads and rewrites two settings in a JSON options file, the chunk builder thread count and the
 * advanced staging buffers flag.
 */
#include "health/optimizer/sodium.h"

#include "base/files.h"
#include "core/json_files.h"
#include "health/game_files.h"

namespace qm::health {

bool sodium_needs_tuning(const fs::path& file) {
    const auto text = try_read_text(file);
    if (!text) return false;
    const auto options = try_parse_json(*text).value_or(nullptr);
    // A count without a readable integer reads as 0 and a flag without a readable boolean as true,
    // and either one asks for tuning.
    return as_integer(json_at(options, "performance", "chunk_builder_threads")).value_or(0) == 0 ||
           as_bool(json_at(options, "advanced", "use_advanced_staging_buffers")).value_or(true);
}

bool tune_sodium(const fs::path& file, unsigned threads) {
    auto options = try_parse_json(read_file(file)).value_or(nullptr);
    const auto is_section = [&](const char* key) {
        return options[key].is_object() || options[key].is_null();
    };
    // The root is tested first, before the lambda indexes it by key. A missing section reads as
    // null and passes, since the assignments below create it.
    if (!options.is_object() || !is_section("performance") || !is_section("advanced")) return false;
    // 4 threads give 1 builder, 8 give 2 and 12 give 3.
    options["performance"]["chunk_builder_threads"] = threads <= 4 ? 1 : threads <= 8 ? 2 : 3;
    options["advanced"]["use_advanced_staging_buffers"] = false;
    write_json(file, options);
    return true;
}

}  // namespace qm::health
