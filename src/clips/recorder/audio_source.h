#pragma once

#include <thread>

#include "base/clock.h"
#include "base/guarded.h"
#include "platform/audio.h"
#include "platform/outbound_pipe.h"

namespace qm::clips {

/// When ffmpeg began to grab the screen: time zero of the sound.
using CaptureStart = Guarded<std::optional<Clock::time_point>>;

/// ffmpeg tells the time of raw sound by counting it. A device delivers late, early, or nothing at all while
/// it is silent, so the count is held to the clock by dropping frames and by adding silence.
struct Pacing {
    /// From the start of the block.
    std::int64_t dropped_frames = 0;
    /// After the block.
    std::int64_t silent_frames = 0;

    bool operator==(const Pacing&) const = default;
};

Pacing pace_block(std::int64_t written, std::int64_t block, std::int64_t expected, std::int64_t sample_rate);

/// One audio input of a capture: a device whose samples flow into a pipe as 32-bit floats. The pipe's reader
/// must be gone before the object ends.
class AudioSource {
public:
    /// Throws when the device or the pipe cannot be had.
    AudioSource(platform::AudioFlow flow, const std::string& device_name, const std::string& pipe_name,
                CaptureStart& capture_start);

    const std::string& address() const { return address_; }
    platform::AudioFormat format() const { return device_->format(); }
    bool lost() const { return device_->lost(); }

private:
    void keep(std::span<const float> block, platform::AudioFormat format);
    Clock::time_point wait_for_time_zero(const StopToken& stop);
    void write_paced(platform::OutboundPipe& pipe, const StopToken& stop);

    CaptureStart& capture_start_;
    Guarded<std::vector<float>> samples_;
    std::unique_ptr<platform::AudioCapture> device_;
    std::string address_;
    StoppableThread writer_;
};

}  // namespace qm::clips
