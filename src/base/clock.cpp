#include "base/clock.h"

#include <fmt/chrono.h>

#include <ctime>

namespace qm {

std::int64_t unix_seconds(WallClock::time_point time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::int64_t unix_milliseconds(WallClock::time_point time) {
    return std::chrono::floor<Milliseconds>(time.time_since_epoch()).count();
}

std::string format_local_time(const char* pattern, WallClock::time_point time) {
    const std::tm local = fmt::localtime(WallClock::to_time_t(time));
    char text[128];
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace qm
