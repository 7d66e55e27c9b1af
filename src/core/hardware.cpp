/*
 * Describes the machine and suggests a memory size for the game, with fixed fallbacks where the
 * system gives no figure.
 */
#include "core/hardware.h"

#include <thread>

#include "platform/hardware.h"

namespace qm {

std::uint64_t total_ram_mb() {
    const auto bytes = platform::total_memory_bytes();
    // Bytes to mebibytes: 17179869184 >> 20 is 16384.
    return bytes ? *bytes >> 20 : 8192;
}

unsigned processor_threads() {
    const auto threads = std::thread::hardware_concurrency();
    return threads > 0 ? threads : 4;
}

std::uint32_t recommended_ram_mb(std::uint64_t total_mb) {
    constexpr std::pair<std::uint64_t, std::uint32_t> steps[] = {
        {6144, 2048}, {8192, 3072}, {12288, 4096}, {16384, 6144}};
    // The bounds must stay ascending, because the first one that holds wins: 8000 gives 3072,
    // 16384 gives 6144 and 16385 falls through to 8192.
    for (const auto& [up_to, recommended] : steps) {
        if (total_mb <= up_to) return recommended;
    }
    return 8192;
}

HardwareInfo hardware_info() {
    auto names = platform::probe_hardware();
    return {std::move(names.cpu), processor_threads(), std::move(names.gpus), total_ram_mb()};
}

}  // namespace qm
