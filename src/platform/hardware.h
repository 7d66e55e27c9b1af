#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm::platform {

struct HardwareNames {
    std::string cpu;
    std::vector<std::string> gpus;
};

std::optional<std::uint64_t> total_memory_bytes();

/// May take seconds. What cannot be found out stays empty.
HardwareNames probe_hardware();

}  // namespace qm::platform
