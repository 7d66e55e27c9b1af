#include "core/net/rate_limit.h"

#include <charconv>

#include "base/text.h"

namespace qm {
namespace {

constexpr int most_waits = 3;
constexpr Milliseconds most_waiting = 60s;
/// A window that ends within the second still needs a moment.
constexpr Milliseconds shortest_wait = 1s;

/// Whole seconds only: the date form of Retry-After is not used by the services we ask.
std::optional<Milliseconds> seconds_in(const std::optional<std::string>& header) {
    if (!header) return std::nullopt;
    const auto text = trim(*header);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc{} || end != text.data() + text.size() || seconds < 0) return std::nullopt;
    if (seconds > most_waiting.count() / 1000) return most_waiting + 1s;
    return std::max<Milliseconds>(std::chrono::seconds{seconds}, shortest_wait);
}

}  // namespace

std::optional<Milliseconds> RateLimitWaits::next(const SlowDown& reply, Milliseconds time_left) {
    auto wait = seconds_in(reply.retry_after);
    if (!wait) wait = seconds_in(reply.ratelimit_reset);
    // Asking again needs a moment of its own, so a wait that takes all the time left is too long.
    if (!wait || waits_ == most_waits || waited_ + *wait > most_waiting || *wait >= time_left)
        return std::nullopt;
    ++waits_;
    waited_ += *wait;
    return wait;
}

}  // namespace qm
