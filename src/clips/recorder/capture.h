#pragma once

#include <atomic>
#include <deque>

#include "clips/recorder/audio_source.h"
#include "clips/recorder/capture_plan.h"
#include "clips/recorder/replay_ring.h"

namespace qm::clips {

/// One ffmpeg process that records the screen and the sound into the ring, for as long as the object lives.
class Capture {
public:
    /// Throws a text for the player. An audio source that cannot be had is logged and left out.
    Capture(const ClipsSettings& settings, ReplayRing& ring);
    ~Capture();

    const std::string& description() const { return description_; }
    bool has_data() const { return has_data_; }
    /// Throws why the capture is over, if it is: ffmpeg ended or stalled, or an audio device is gone.
    void check_health();

private:
    std::optional<AudioInput> start_source(platform::AudioFlow flow, const std::string& device,
                                           const std::string& pipe_name);
    /// Its pipes break, so that the readers and the audio writers end.
    void end_ffmpeg();
    void read_stream(ReplayRing& ring);
    void take_log_line(std::string line);

    CaptureStart capture_start_;
    std::vector<std::unique_ptr<AudioSource>> sources_;
    std::unique_ptr<platform::Process> ffmpeg_;
    std::string description_;
    std::atomic<bool> has_data_ = false;
    /// Until the first data, the start.
    std::atomic<Clock::time_point> last_data_;
    Guarded<std::deque<std::string>> stderr_tail_;
    std::jthread stream_reader_;
    std::jthread log_reader_;
};

/// What to tell the player of an ffmpeg that ended by itself, with these as its last lines.
std::string exit_message(int exit_code, const std::deque<std::string>& stderr_tail);

}  // namespace qm::clips
