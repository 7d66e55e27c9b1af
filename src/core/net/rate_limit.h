#pragma once

#include <optional>
#include <string>

#include "base/clock.h"

namespace qm {

inline constexpr int too_many_requests = 429;

/// What a reply of 429 says about when to ask again, as the service wrote it.
struct SlowDown {
    /// "Retry-After", in seconds.
    std::optional<std::string> retry_after;
    /// "X-Ratelimit-Reset": the seconds until the service's window of requests begins again.
    std::optional<std::string> ratelimit_reset;
};

/// The waits of one request that its service keeps answering 429, or of the requests of one job such as the
/// attempts of a download: a few, and at most a minute in all.
class RateLimitWaits {
public:
    /// How long to wait before asking again. Nothing when the reply stands: the service named no time, or
    /// more than is left of the waits or of `time_left`, the time that the request may still take.
    std::optional<Milliseconds> next(const SlowDown& reply, Milliseconds time_left);

private:
    int waits_ = 0;
    Milliseconds waited_{0};
};

}  // namespace qm
