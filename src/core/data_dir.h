#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/paths.h"

namespace qm {

/// Where instances, accounts, backups and game files live. It can be moved, so ask each time.
fs::path data_dir();

/// The free bytes on the volume of the nearest existing part of `path`.
std::optional<std::uint64_t> free_space_of(fs::path path);

/// The settings folder, unless that does not exist yet and another drive has the room that its own lacks.
fs::path pick_default_data_dir();

struct DataPlace {
    fs::path path;
    std::optional<std::uint64_t> free_bytes;
};

/// The rule behind the default, for a `usual` folder that does not exist yet and the roots of the `drives`.
fs::path choose_data_dir(const DataPlace& usual, const std::vector<DataPlace>& drives);

}  // namespace qm
