#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"

namespace qm::host {

inline constexpr std::string_view main_label = "main";
inline constexpr std::string_view logs_label = "logs";

/// In logical pixels.
struct Size {
    int width = 0;
    int height = 0;
};

/// A window has no system frame: its page draws the title bar.
struct WindowOptions {
    std::string label;
    /// An embedded page, with its query.
    std::string page;
    std::string title;
    Size size;
    Size smallest_size;
    bool centred = false;
    /// An overlay starts hidden, is see-through and above everything else, and takes neither focus nor input.
    bool is_overlay = false;
};

/// The top right corner of a part of the screen, in its pixels, and the logical pixels to keep clear of it.
struct Corner {
    int top = 0;
    int right = 0;
    int margin = 0;
};

/// What every window shows until its page has painted, as 0xRRGGBB.
inline constexpr unsigned window_background = 0x08080A;

enum class DragPhase { Enter, Over, Drop, Leave };

/// Files that are being dragged over a window. The position is in logical pixels from its corner.
struct FileDrag {
    DragPhase phase = DragPhase::Enter;
    std::vector<fs::path> paths;
    int x = 0;
    int y = 0;
};

/// A window with a web view. Only the window thread may touch it; destroying the object closes it.
class Window {
public:
    virtual ~Window() = default;

    virtual void show() = 0;
    /// For an overlay.
    virtual void show_in_corner(const Corner& corner) = 0;
    virtual void hide() = 0;
    virtual void focus() = 0;
    virtual void minimize() = 0;
    virtual void unminimize() = 0;
    virtual void toggle_maximize() = 0;
    virtual bool is_maximized() const = 0;
    /// Lets the pointer, whose button is down, move the window.
    virtual void start_dragging() = 0;

    /// Hands a JSON array of messages to the page script.
    virtual void deliver(const std::string& batch) = 0;
};

}  // namespace qm::host
