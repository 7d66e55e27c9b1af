#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Sound devices go by the names that the system shows to people. Any thread may call.
namespace qm::platform {

enum class AudioFlow { Output, Input };

struct AudioFormat {
    std::uint32_t sample_rate = 0;
    std::uint16_t channels = 0;
};

/// Throws the system's reason when the devices cannot be listed.
std::vector<std::string> audio_device_names(AudioFlow flow);
/// Nothing when there is no default device, or the devices cannot be listed.
std::optional<std::string> default_device_name(AudioFlow flow);

/// Records a microphone, or what an output device plays, until the object ends.
class AudioCapture {
public:
    /// Gets whole interleaved frames, scaled to -1..1, on a thread that must not be held up.
    using Sink = std::function<void(std::span<const float> samples, AudioFormat format)>;

    /// Records in the device's own rate and channels; a name that no device has means the default device.
    /// Throws "audio device not found", "audio device timed out" after five seconds, or the system's reason.
    static std::unique_ptr<AudioCapture> start(AudioFlow flow, const std::string& device_name, Sink sink);
    virtual ~AudioCapture() = default;

    virtual AudioFormat format() const = 0;
    /// The stream broke, for example because the device was unplugged.
    virtual bool lost() const = 0;
};

/// Starts playing a 16-bit PCM WAVE file whose bytes live as long as the process. A failure is silence.
void play_sound(std::string_view wave);

}  // namespace qm::platform
