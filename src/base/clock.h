#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace qm {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using WallClock = std::chrono::system_clock;
using Milliseconds = std::chrono::milliseconds;

std::int64_t unix_seconds(WallClock::time_point time = WallClock::now());
std::int64_t unix_milliseconds(WallClock::time_point time = WallClock::now());

/// The local time in a `strftime` pattern.
std::string format_local_time(const char* pattern, WallClock::time_point time = WallClock::now());

}  // namespace qm
