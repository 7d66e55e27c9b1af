/*
 * Asks the X server about monitors and the active window, and turns its replies into plain values.
 * Each query that needs the server opens a Desktop for itself, whose helpers send a request and
 * wait for the reply; a missing reply becomes an empty value. The foreground query reads the
 * active window's id from the root window, and with it the title, the program by way of the
 * process id, and the rectangle that decides whose work area is returned. Listing monitors fails
 * without a display, while the foreground query returns whatever it could find.
 */
#include "platform/screen.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/error.h"
#include "base/text.h"
#include "platform/system.h"

// XCB rather than Xlib: a window may vanish between two questions, and Xlib ends the process over that.
namespace qm::platform {
namespace {

// XCB hands each reply over as malloc'ed memory, hence std::free. A null reply gives an empty
// pointer, which callers test for.
template <class Reply>
auto owned(Reply* reply) {
    return std::unique_ptr<Reply, void (*)(void*)>{reply, std::free};
}

/// A connection of its own to the X server. Without a server every answer is empty.
class Desktop {
public:
    Desktop() {
        // xcb_connect does not return null on failure, so the error has to be asked for. Leaving
        // early keeps root_ at XCB_NONE, by which monitors() recognises a missing display.
        if (xcb_connection_has_error(server())) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(server())).data->root;
    }

    xcb_window_t root() const { return root_; }

    std::string bytes_of(xcb_window_t window, std::string_view property) const {
        // The length counts four-byte units, so at most 1024 bytes arrive and a longer value is
        // cut. A window without the property gives a reply of length zero, hence an empty string.
        const auto request = xcb_get_property(server(), 0, window, atom(property), XCB_ATOM_ANY, 0, 256);
        const auto reply = owned(xcb_get_property_reply(server(), request, nullptr));
        if (!reply) return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
    }

    std::vector<std::int32_t> numbers_of(xcb_window_t window, std::string_view property) const {
        const auto bytes = bytes_of(window, property);
        // Meant for properties made of 32-bit values, which arrive in our own byte order. An
        // incomplete value at the end is dropped: 10 bytes give 2 numbers.
        std::vector<std::int32_t> numbers(bytes.size() / 4);
        if (!numbers.empty()) std::memcpy(numbers.data(), bytes.data(), numbers.size() * 4);
        return numbers;
    }

    std::optional<ScreenArea> area_of(xcb_window_t window) const {
        const auto size =
            owned(xcb_get_geometry_reply(server(), xcb_get_geometry(server(), window), nullptr));
        // The geometry's own position is relative to the parent, often a frame of the window
        // manager, so the window's corner is translated to root coordinates instead.
        const auto request = xcb_translate_coordinates(server(), window, root_, 0, 0);
        const auto corner = owned(xcb_translate_coordinates_reply(server(), request, nullptr));
        if (!size || !corner) return std::nullopt;
        return ScreenArea{corner->dst_x, corner->dst_y, corner->dst_x + size->width,
                          corner->dst_y + size->height};
    }

    /// The primary monitor comes first.
    std::vector<Monitor> monitors() const {
        std::vector<Monitor> found;
        // The 1 asks for active monitors only.
        const auto request = xcb_randr_get_monitors(server(), root_, 1);
        const auto reply = owned(xcb_randr_get_monitors_reply(server(), request, nullptr));
        if (!reply) return found;
        for (auto each = xcb_randr_get_monitors_monitors_iterator(reply.get()); each.rem > 0;
             xcb_randr_monitor_info_next(&each)) {
            const auto& monitor = *each.data;
            // The id is the position in this list, so it may mean another monitor once one is
            // plugged in or removed.
            found.push_back({static_cast<std::uint32_t>(found.size()),
                             name_of(monitor.name),
                             {monitor.x, monitor.y, monitor.x + monitor.width, monitor.y + monitor.height}});
        }
        return found;
    }

private:
    xcb_connection_t* server() const { return connection_.get(); }

    xcb_atom_t atom(std::string_view name) const {
        // The 1 means only if it exists: a name that nobody has registered gives atom 0 instead of
        // a new atom. Asking for property 0 is then an error, which bytes_of() turns into an empty
        // result.
        const auto request =
            xcb_intern_atom(server(), 1, static_cast<std::uint16_t>(name.size()), name.data());
        const auto reply = owned(xcb_intern_atom_reply(server(), request, nullptr));
        return reply ? reply->atom : 0;
    }

    std::string name_of(xcb_atom_t atom) const {
        const auto reply =
            owned(xcb_get_atom_name_reply(server(), xcb_get_atom_name(server(), atom), nullptr));
        if (!reply) return {};
        return lossy_utf8({xcb_get_atom_name_name(reply.get()), reply->name_len});
    }

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_{xcb_connect(nullptr, nullptr),
                                                                               xcb_disconnect};
    xcb_window_t root_ = XCB_NONE;
};

// Right and bottom edges are exclusive, so neighbours never both claim a window: between monitors
// spanning 0 to 1920 and 1920 to 3840, a centre at x = 1920 belongs to the second.
bool holds_centre_of(const ScreenArea& area, const ScreenArea& window) {
    const auto x = window.left + window.width() / 2;
    const auto y = window.top + window.height() / 2;
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

std::optional<ScreenArea> work_area_at(const Desktop& desktop, const std::optional<ScreenArea>& window) {
    const auto all = desktop.monitors();
    if (all.empty()) return std::nullopt;
    // Without a window, or with its centre outside every monitor, nothing is found and the first
    // monitor, the primary one, is used.
    const auto under = std::ranges::find_if(
        all, [&](const Monitor& monitor) { return window && holds_centre_of(monitor.area, *window); });
    const auto area = (under == all.end() ? all.front() : *under).area;

    // The window manager knows one work area, across all monitors.
    const auto free = desktop.numbers_of(desktop.root(), "_NET_WORKAREA");
    // The property has x, y, width and height for each virtual desktop; only the first four
    // numbers are used.
    if (free.size() < 4) return area;
    // Cuts the monitor down to the shared area. A monitor from 0,0 to 1920,1080 with numbers 0,
    // 30, 3840, 1050 gives 0,30 to 1920,1080, which leaves out a bar 30 pixels high at the top.
    const ScreenArea shared{std::max(area.left, free[0]), std::max(area.top, free[1]),
                            std::min(area.right, free[0] + free[2]),
                            std::min(area.bottom, free[1] + free[3])};
    // If the two do not overlap, the whole monitor is a better answer than an empty or inverted
    // area.
    return shared.width() > 0 && shared.height() > 0 ? shared : area;
}

std::string program_of(const Desktop& desktop, xcb_window_t window) {
    const auto process = desktop.numbers_of(window, "_NET_WM_PID");
    if (process.empty()) return {};
    std::error_code unknown;
    // The error code keeps this from throwing when the process has ended or its link may not be
    // read; the path is then empty.
    return to_text(fs::read_symlink(fs::path{"/proc"} / std::to_string(process.front()) / "exe", unknown));
}

}  // namespace

std::vector<Monitor> monitors() {
    const Desktop desktop;
    if (desktop.root() == XCB_NONE) fail("no X display to list the monitors of");
    auto found = desktop.monitors();
    // A screen has a monitor at least, so none means that the server did not answer.
    if (found.empty()) fail("the X server did not list its monitors");
    return found;
}

ForegroundWindow foreground_window() {
    const Desktop desktop;
    const auto active = desktop.numbers_of(desktop.root(), "_NET_ACTIVE_WINDOW");
    // Zero means that no window is active. Without a server the list is empty, and so is the work
    // area.
    if (active.empty() || active.front() == 0) return {.work_area = work_area_at(desktop, std::nullopt)};

    const auto window = static_cast<xcb_window_t>(active.front());
    auto title = desktop.bytes_of(window, "_NET_WM_NAME");
    // The older property need not be UTF-8, so the title goes through lossy_utf8 below.
    if (title.empty()) title = desktop.bytes_of(window, "WM_NAME");
    return {lossy_utf8(title), program_of(desktop, window), work_area_at(desktop, desktop.area_of(window))};
}

std::optional<std::string> capture_display() {
    // Wayland has an X display too, but its root window is black.
    if (!environment_variable("WAYLAND_DISPLAY").value_or("").empty()) return std::nullopt;
    return environment_variable("DISPLAY");
}

void lower_gpu_priority(std::uint32_t /*process_id*/) {}

}  // namespace qm::platform
