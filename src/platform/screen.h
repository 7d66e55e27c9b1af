#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop as the clip recorder sees it. Only `monitors` throws, and any thread may ask.
namespace qm::platform {

/// In the pixels of the whole virtual screen.
struct ScreenArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
};

struct Monitor {
    /// The number under which the capture knows it: on Windows, among the first graphics adapter's outputs.
    std::uint32_t index = 0;
    /// As the system has it, device prefix and all.
    std::string name;
    ScreenArea area;
};

/// Throws when the system cannot be asked.
std::vector<Monitor> monitors();

struct ForegroundWindow {
    std::string title;
    /// The path of the window's program; empty when there is no window or its process cannot be asked.
    std::string program;
    /// Of the window's monitor, or else of the primary one, without the taskbar.
    std::optional<ScreenArea> work_area;
};

ForegroundWindow foreground_window();

/// The X display to capture; an empty name on Windows. Nothing where the screen cannot be captured.
std::optional<std::string> capture_display();

/// Lets the game go first on the graphics card, where the system schedules that.
void lower_gpu_priority(std::uint32_t process_id);

}  // namespace qm::platform
