#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qm::host {

/// An item without a text is a separator.
struct TrayItem {
    std::string text;
    std::function<void()> on_chosen;
};

/// The launcher's icon in the notification area. Its functions are called on the window thread.
struct Tray {
    static constexpr int icon_size = 32;

    /// Red, green, blue and straight alpha of each pixel, in rows from the top.
    std::vector<std::uint8_t> icon;
    std::string tooltip;
    /// Opens on a right click.
    std::vector<TrayItem> menu;
    /// For a left click.
    std::function<void()> on_click;
};

}  // namespace qm::host
