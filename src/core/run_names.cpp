/*
 * Builds each name from a random mark, drawn once per process, and a counter behind it, so a test
 * of the prefix tells this run's names from others.
 */
#include "core/run_names.h"

#include <fmt/format.h>

#include <atomic>

#include "base/random.h"

namespace qm {
namespace {

constexpr std::size_t counter_digits = 6;

const std::string& run_mark() {
    static const auto mark = random_hex(unique_name_length - counter_digits);
    return mark;
}

}  // namespace

std::string unique_name() {
    static std::atomic<std::uint32_t> count = 0;
    // Six hex digits hold 24 bits, so the count wraps after 16777216 names; the eleventh call ends
    // in 00000a.
    return fmt::format("{}{:0{}x}", run_mark(), count++ % (1U << 4 * counter_digits), counter_digits);
}

bool is_of_this_run(std::string_view name) {
    return name.starts_with(run_mark());
}

}  // namespace qm
