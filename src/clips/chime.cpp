/*
 * Synthesises a two-note chime as 16-bit mono samples and wraps them in a WAVE file in memory.
 * `tone` computes each note, `mono_wave` nests the chunks around them, and `clip_chime_wav` builds
 * the result on its first call and returns the same string afterwards.
 */
#include "clips/chime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qm::clips {
namespace {

constexpr std::uint32_t sample_rate = 44100;

std::string little_endian(std::uint64_t number, int length) {
    std::string bytes;
    // Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
    for (int index = 0; index < length; ++index) bytes += static_cast<char>(number >> 8 * index);
    return bytes;
}

/// A note and its octave, struck like a bell.
std::string tone(float frequency, int sample_count) {
    std::string samples;
    for (int index = 0; index < sample_count; ++index) {
        const float time = static_cast<float>(index) / sample_rate;
        const float phase = 2 * std::numbers::pi_v<float> * frequency * time;
        // Rises over 4 ms, as an abrupt start would click, while the decay takes the note down.
        const float envelope = std::exp(-28 * time) * std::min(time / 0.004F, 1.0F);
        const float wave = 0.7F * std::sin(phase) + 0.12F * std::sin(2 * phase);
        // The peak stays below 0.82 * 0.32 * 32767, about 8598, well within 16 bits.
        const auto sample = static_cast<std::int16_t>(wave * envelope * 0.32F * 32767);
        samples += little_endian(static_cast<std::uint16_t>(sample), 2);
    }
    return samples;
}

std::string chunk(const char* type, const std::string& content) {
    // The size leaves out the 8 bytes of type and length.
    return type + little_endian(content.size(), 4) + content;
}

std::string mono_wave(const std::string& samples) {
    constexpr int pcm = 1;
    constexpr int channels = 1;
    constexpr int sample_bytes = 2;
    const auto format = little_endian(pcm, 2) + little_endian(channels, 2) + little_endian(sample_rate, 4) +
                        little_endian(sample_rate * sample_bytes, 4) + little_endian(sample_bytes, 2) +
                        little_endian(sample_bytes * 8, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

}  // namespace

const std::string& clip_chime_wav() {
    // About 75 ms and then 140 ms at 44100 samples a second.
    static const auto wave = mono_wave(tone(987.77F, 3307) + tone(1318.51F, 6174));
    return wave;
}

}  // namespace qm::clips
