#pragma once

#include "base/paths.h"

// Sodium's own options file, which exists once the mod has run.
namespace qm::health {

/// Whether the file is there and still lets chunk building take the whole processor.
bool sodium_needs_tuning(const fs::path& file);

/// Keeps the other options. False, with the file untouched, when it is not shaped like Sodium's.
bool tune_sodium(const fs::path& file, unsigned threads);

}  // namespace qm::health
