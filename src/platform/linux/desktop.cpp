#include "platform/desktop.h"

#include <gio/gio.h>

#include "base/error.h"
#include "platform/process.h"

namespace qm::platform {
namespace {

/// xdg-open fails at once, but on success it may stay for as long as the program that it started.
constexpr Milliseconds time_to_fail{500};
constexpr int file_manager_timeout_ms = 5000;

void open_with_system(const std::string& target) {
    with_context("cannot open " + target, [&] {
        const auto exit_code =
            Process::start({.program = "xdg-open", .arguments = {target}})->wait_for(time_to_fail);
        if (exit_code.value_or(0) != 0) fail("xdg-open ended with code {}", *exit_code);
    });
}

bool select_in_file_manager(const fs::path& path) {
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    g_autofree char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!bus || !uri) return false;
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new_parsed("([%s], '')", uri), nullptr, G_DBUS_CALL_FLAGS_NONE,
        file_manager_timeout_ms, nullptr, nullptr);
    return reply != nullptr;
}

}  // namespace

void open_url(const std::string& url) {
    open_with_system(url);
}

void open_path(const fs::path& path) {
    open_with_system(fs::absolute(path).native());
}

void reveal_path(const fs::path& path) {
    // Resolving fails for a missing item, and leaves a parent that is certainly a folder and not a program.
    const auto item = with_context("cannot show " + to_text(path), [&] { return fs::canonical(path); });
    if (!select_in_file_manager(item)) open_path(item.parent_path());
}

}  // namespace qm::platform
