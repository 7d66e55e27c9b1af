#include <cstdint>

namespace {

// libFuzzer keeps an input that changes these counters in a new way.
[[gnu::section("__libfuzzer_extra_counters"), gnu::aligned(64), gnu::used]] std::uint8_t visits[1 << 16];

}  // namespace

extern "C" void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    std::uint8_t& count = visits[(block ^ (block >> 16)) % sizeof visits];
    if (count < UINT8_MAX) ++count;
}
