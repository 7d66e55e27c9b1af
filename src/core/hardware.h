#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct HardwareInfo {
    std::string cpu;
    unsigned threads = 0;
    std::vector<std::string> gpus;
    std::uint64_t total_ram_mb = 0;

    static void fields(auto& self, auto&& field) {
        field("cpu", self.cpu);
        field("threads", self.threads);
        field("gpus", self.gpus);
        field("totalRamMb", self.total_ram_mb);
    }
};

/// May take seconds. Never fails: unknown names stay empty.
HardwareInfo hardware_info();

/// 8192 when the system cannot tell.
std::uint64_t total_ram_mb();
/// 4 when the system cannot tell.
unsigned processor_threads();

/// How much memory to give the game on a machine that has `total_mb`.
std::uint32_t recommended_ram_mb(std::uint64_t total_mb);

}  // namespace qm
