/*
 * Records from and plays to the PulseAudio server. A capture chooses a device, connects a record
 * stream to its source, and then serves the server from a thread of its own, where callbacks hand
 * blocks to the sink and note the loss of the stream. The queries for names use a connection that
 * lasts for one call. Sounds take another way: a spawned task plays them through the simple API,
 * apart from every capture.
 */
#include "platform/audio.h"

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "base/error.h"
#include "base/tasks.h"
#include "platform/linux/sound_server.h"
#include "platform/system.h"

namespace qm::platform {
namespace {

// Turns a failure of the server into an empty list, so default_device_name answers nothing where
// audio_device_names throws.
std::vector<SoundDevice> devices_or_none(AudioFlow flow) {
    try {
        return SoundServer{}.devices(flow);
    } catch (const ErrorChain&) {
        return {};
    }
}

// With the devices A and B, of which B is the default, "A" gives A and an unknown "C" gives B. It
// fails only when there is no default either. The result is a copy, because the caller's list is a
// temporary.
SoundDevice choose_device(const std::vector<SoundDevice>& devices, const std::string& name) {
    auto chosen = std::ranges::find(devices, name, &SoundDevice::name);
    if (chosen == devices.end()) chosen = std::ranges::find(devices, true, &SoundDevice::is_default);
    if (chosen == devices.end()) fail("audio device not found");
    return *chosen;
}

class PulseCapture : public AudioCapture {
public:
    PulseCapture(AudioFlow flow, const std::string& device_name, Sink sink) : sink_{std::move(sink)} {
        const auto device = choose_device(server_.devices(flow), device_name);
        // Must come before connect(), which builds the sample format and the channel map from it.
        format_ = device.format;
        connect(device.source);
        // Set only now, so that the states passed through while connecting do not count as a loss,
        // and before the thread starts to serve the callbacks.
        pa_stream_set_state_callback(stream_.get(), on_state_change, this);
        thread_ = StoppableThread{[this](const StopToken& stop) {
            name_this_thread("audio-stream");
            server_.serve(stop);
        }};
    }

    AudioFormat format() const override { return format_; }
    bool lost() const override { return lost_; }

private:
    void connect(const std::string& source) {
        const pa_sample_spec samples{PA_SAMPLE_FLOAT32NE, format_.sample_rate,
                                     static_cast<std::uint8_t>(format_.channels)};
        // The order of channels that ffmpeg assumes for raw input.
        pa_channel_map channels;
        pa_channel_map_init_extend(&channels, format_.channels, PA_CHANNEL_MAP_WAVEEX);
        stream_.reset(pa_stream_new(server_.context(), "Clips", &samples, &channels));
        if (!stream_) server_.fail_with_reason();
        pa_stream_set_read_callback(stream_.get(), on_samples, this);

        // Left to itself the server would deliver two seconds at a time.
        const pa_buffer_attr buffering{
            .maxlength = UINT32_MAX,
            .fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(30 * PA_USEC_PER_MSEC, &samples))};
        // The server fits the source's latency to the 30 ms fragments, which are 11520 bytes for
        // stereo floats at 48 kHz. It may not move the stream to another source, so the capture
        // stays with the device that was chosen.
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
        pa_stream_connect_record(stream_.get(), source.c_str(), &buffering, flags);
        server_.wait_until([&] { return pa_stream_get_state(stream_.get()) != PA_STREAM_CREATING; });
        if (pa_stream_get_state(stream_.get()) != PA_STREAM_READY) server_.fail_with_reason();
    }

    static void on_samples(pa_stream* stream, std::size_t /*available*/, void* self) {
        const auto& capture = *static_cast<PulseCapture*>(self);
        const void* block = nullptr;
        std::size_t length = 0;
        // A null block that has a length is a gap: the sink hears nothing of it, but it must be
        // dropped like the others to get at what follows. A length of zero means an empty buffer,
        // where there is nothing to drop.
        while (pa_stream_peek(stream, &block, &length) == 0 && length > 0) {
            if (block)
                capture.sink_({static_cast<const float*>(block), length / sizeof(float)}, capture.format_);
            pa_stream_drop(stream);
        }
    }

    static void on_state_change(pa_stream* stream, void* self) {
        if (pa_stream_get_state(stream) != PA_STREAM_READY) static_cast<PulseCapture*>(self)->lost_ = true;
    }

    Sink sink_;
    AudioFormat format_;
    // Set on the capture's thread and read by whoever asks lost(), hence atomic. Nothing resets
    // it, so a lost capture has to be replaced by a new one.
    std::atomic<bool> lost_ = false;
    SoundServer server_;
    // Declared after the server, so that the stream is released before the connection that it
    // belongs to.
    std::unique_ptr<pa_stream, void (*)(pa_stream*)> stream_{nullptr, pa_stream_unref};
    // Declared last and so destroyed first, while the stream and the server that it works with
    // still exist.
    StoppableThread thread_;
};

// Expects 16-bit samples behind a plain 44-byte header, since the offsets are fixed and no chunks
// are searched for.
void play_to_the_end(std::string_view wave) {
    constexpr std::size_t channels_offset = 22;
    constexpr std::size_t rate_offset = 24;
    constexpr std::size_t header_size = 44;
    pa_sample_spec samples{PA_SAMPLE_S16LE, 0, static_cast<std::uint8_t>(wave.at(channels_offset))};
    std::memcpy(&samples.rate, &wave.at(rate_offset), sizeof samples.rate);

    const std::unique_ptr<pa_simple, void (*)(pa_simple*)> stream{
        pa_simple_new(nullptr, "Quelmar Client", PA_STREAM_PLAYBACK, nullptr, "Notification", &samples,
                      nullptr, nullptr, nullptr),
        pa_simple_free};
    if (!stream) return;
    const auto sound = wave.substr(header_size);
    pa_simple_write(stream.get(), sound.data(), sound.size(), nullptr);
    // Waits until the server has played everything; freeing the stream earlier would cut off the
    // end.
    pa_simple_drain(stream.get(), nullptr);
}

}  // namespace

std::vector<std::string> audio_device_names(AudioFlow flow) {
    std::vector<std::string> names;
    for (const auto& device : SoundServer{}.devices(flow)) names.push_back(device.name);
    return names;
}

std::optional<std::string> default_device_name(AudioFlow flow) {
    for (const auto& device : devices_or_none(flow)) {
        if (device.is_default) return device.name;
    }
    return std::nullopt;
}

std::unique_ptr<AudioCapture> AudioCapture::start(AudioFlow flow, const std::string& device_name, Sink sink) {
    return std::make_unique<PulseCapture>(flow, device_name, std::move(sink));
}

// Only the view is captured, so the bytes must stay alive until the sound has ended.
void play_sound(std::string_view wave) {
    spawn([wave] { play_to_the_end(wave); });
}

}  // namespace qm::platform
