#pragma once

#include "clips/ffmpeg.h"
#include "clips/settings.h"
#include "platform/audio.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace qm::clips {

struct AudioInput {
    std::string pipe;
    platform::AudioFormat format;
};

/// Everything that decides the command line of a capture.
struct CapturePlan {
    System system = System::Windows;
    ClipsSettings settings;
    /// HEVC on an NVIDIA card, or else H.264 on the processor.
    bool uses_nvenc = true;
    /// On Linux, the X display and the monitor's part of it.
    std::string display;
    platform::ScreenArea area;
    std::optional<AudioInput> game;
    std::optional<AudioInput> mic;
};

Arguments capture_arguments(const CapturePlan& plan);

/// One line for the recorder's log.
std::string describe_capture(const CapturePlan& plan);

}  // namespace qm::clips
