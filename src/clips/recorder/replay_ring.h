#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "clips/settings.h"

namespace qm::clips {

using Seconds = std::chrono::duration<double>;

/// What the running capture writes.
struct StreamLayout {
    bool game_track = false;
    bool mic_track = false;
    bool is_hevc = false;
};

/// A transport stream that stands on its own: the tables, then whole packets from a key frame on.
struct Replay {
    std::vector<std::shared_ptr<const std::string>> chunks;
    StreamLayout layout;
};

struct BufferStats {
    std::uint64_t bytes = 0;
    double seconds = 0;
};

/// Enough for a whole clip and for the key frame before it.
Seconds ring_max_age(const ClipsSettings& settings);

/// The last stretch of a capture's MPEG transport stream, in segments that each begin at a key frame. Any
/// thread may use it.
class ReplayRing {
public:
    /// Applies from the next key frame on.
    void set_max_age(Seconds max_age);
    /// Empties the ring for a new stream.
    void reset(StreamLayout layout = {});
    /// Takes the stream's next bytes, cut anywhere. What lies between packets is passed over.
    void feed(std::string_view bytes, Clock::time_point now = Clock::now());

    BufferStats buffer_stats(Clock::time_point now = Clock::now());
    /// At least the last `window`, or all that is held. Nothing before the first key frame.
    std::optional<Replay> last(Seconds window, Clock::time_point now = Clock::now());

private:
    struct TsSegment {
        /// Shared, so that a save keeps it for as long as it needs to.
        std::shared_ptr<const std::string> data;
        Clock::time_point start;
    };

    struct Stream {
        StreamLayout layout;
        /// The start of a packet whose end has not come yet.
        std::string unread;
        std::string pat;
        std::string pmt;
        std::deque<TsSegment> segments;
        /// The segment being filled; empty until the first key frame.
        std::string current;
        Clock::time_point current_start;
    };

    void take_packet(std::string_view packet, Clock::time_point now);
    void start_segment(Clock::time_point now);

    std::mutex mutex_;
    Seconds max_age_{};
    Stream stream_;
};

}  // namespace qm::clips
