#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/paths.h"

namespace qm::content {

struct ModLabel {
    std::string title;
    std::string version;
};

/// What a Fabric, Quilt, Forge or NeoForge mod calls itself. Nothing for any other file, a damaged one
/// included.
std::optional<ModLabel> read_mod_label(const fs::path& archive);

/// The value on the first line that sets `key`, whatever its section.
std::optional<std::string> toml_key_value(std::string_view text, std::string_view key);

}  // namespace qm::content
