/*
 * Carries the sound of one device to ffmpeg through a pipe, at the pace of the clock. The device's
 * callback appends samples to a shared buffer, and a writer thread empties it every 20 ms or so.
 * That thread first waits for the pipe's reader, then for the capture's time zero, from which it
 * reckons how many frames should have been written.
 */
#include "clips/recorder/audio_source.h"

#include <algorithm>

#include "base/error.h"
#include "base/tasks.h"
#include "platform/system.h"

namespace qm::clips {
namespace {

constexpr std::size_t kept_seconds = 3;
/// Well inside the pacing's tolerance. Waking up is most of what recording costs the launcher.
constexpr auto write_interval = 20ms;

std::string_view bytes_of(std::span<const float> samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size_bytes()};
}

/// In pieces, because after the machine has slept there are hours of it.
bool write_silence(platform::OutboundPipe& pipe, std::int64_t samples) {
    // Counts samples, not frames: 20000 go out as 8192, 8192 and 3616. A count of zero writes
    // nothing and succeeds.
    static const std::vector<float> silence(8192);
    for (; samples > 0; samples -= std::ssize(silence)) {
        const auto piece = std::span{silence}.first(std::min<std::int64_t>(samples, std::ssize(silence)));
        if (!pipe.write(bytes_of(piece))) return false;
    }
    return true;
}

}  // namespace

Pacing pace_block(std::int64_t written, std::int64_t block, std::int64_t expected, std::int64_t sample_rate) {
    const auto ahead = written + block - expected;
    // At 48000 Hz up to 4800 frames ahead are tolerated. If 5000 ahead with a block of 960, the
    // whole block goes, and the next ones make up the rest.
    if (ahead > sample_rate / 10) return {.dropped_frames = std::min(block, ahead)};
    // At 48000 Hz, 2500 frames behind is past the limit of 2400, so 2020 are added and the count
    // stays 480, or 10 ms, behind.
    if (-ahead > sample_rate / 20) return {.silent_frames = -ahead - sample_rate / 100};
    return {};
}

// The device may call keep before the body runs, so the samples must stay declared ahead of it.
// The writer stays the last member, to be destroyed before what it uses.
AudioSource::AudioSource(platform::AudioFlow flow, const std::string& device_name,
                         const std::string& pipe_name, CaptureStart& capture_start)
    : capture_start_{capture_start},
      device_{platform::AudioCapture::start(flow, device_name, std::bind_front(&AudioSource::keep, this))} {
    auto pipe = with_context("create pipe", [&] { return platform::OutboundPipe::create(pipe_name); });
    // Read now, because the thread takes the pipe over in the next statement.
    address_ = pipe->address();
    writer_ = StoppableThread{[this, pipe = std::move(pipe)](const StopToken& stop) {
        platform::name_this_thread("audio-pipe");
        if (pipe->wait_for_reader(stop)) write_paced(*pipe, stop);
    }};
}

void AudioSource::keep(std::span<const float> block, platform::AudioFormat format) {
    // For 48000 Hz stereo this is 288000 samples. Beyond that the oldest are lost, which bounds
    // the buffer while nobody empties it.
    const auto most = kept_seconds * format.sample_rate * format.channels;
    const auto samples = samples_.lock();
    samples->insert(samples->end(), block.begin(), block.end());
    if (samples->size() > most) samples->erase(samples->begin(), samples->end() - std::ptrdiff_t(most));
}

// Gives up after two seconds, or when stopped, and takes the present moment instead.
Clock::time_point AudioSource::wait_for_time_zero(const StopToken& stop) {
    const auto patience_ends = Clock::now() + 2s;
    while (!capture_start_.copy() && Clock::now() < patience_ends && sleep_unless_stopped(5ms, stop)) {
    }
    return capture_start_.copy().value_or(Clock::now());
}

void AudioSource::write_paced(platform::OutboundPipe& pipe, const StopToken& stop) {
    const auto [sample_rate, channels] = format();
    const auto time_zero = wait_for_time_zero(stop);
    // Sound from before the writing starts would push everything after it late.
    samples_.lock()->clear();

    std::vector<float> block;
    for (std::int64_t written = 0; !stop.stop_requested(); block.clear()) {
        std::this_thread::sleep_for(write_interval);
        // Swapping keeps the lock short, and hands back the emptied block for the device to fill.
        samples_.lock()->swap(block);
        const std::int64_t frames = std::ssize(block) / channels;
        const std::chrono::duration<double> elapsed = Clock::now() - time_zero;
        const auto expected = static_cast<std::int64_t>(elapsed.count() * sample_rate);
        const auto pacing = pace_block(written, frames, expected, sample_rate);

        const auto kept = std::span{block}.subspan(pacing.dropped_frames * channels);
        if (!pipe.write(bytes_of(kept)) || !write_silence(pipe, pacing.silent_frames * channels)) return;
        // Counts what really entered the pipe, since ffmpeg tells the time by that.
        written += frames - pacing.dropped_frames + pacing.silent_frames;
    }
}

}  // namespace qm::clips
