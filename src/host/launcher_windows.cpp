/*
 * Opens, shows and hides the main window and the logs window by their labels. Functions that take
 * a host do their work at once on the window thread. The others fetch the running host, do nothing
 * without one, and post their work to that thread.
 */
#include "host/launcher_windows.h"

#include <cstdio>

#include "base/error.h"
#include "platform/folders.h"

namespace qm::host {
namespace {

void bring_forward(Window& window) {
    window.unminimize();
    window.show();
    window.focus();
}

void bring_logs_forward(Window& window) {
    window.show();
    window.unminimize();
    window.focus();
}

void open_logs_window(Host& host) {
    try {
        host.open_window({
            .label = std::string{logs_label},
            .page = "index.html?window=logs",
            .title = "Quelmar — Logs",
            .size = {920, 580},
            .smallest_size = {440, 320},
        });
    } catch (const std::exception& error) {
        // This runs inside a posted task, where no caller waits for an exception, so the failure
        // ends here.
        std::fputs(fmt::format("logs window failed to open: {}\n", error_text(error)).c_str(), stderr);
    }
}

}  // namespace

fs::path web_view_storage() {
    // Without a local data folder, the storage lands under the working directory.
    return platform::local_data_folder().value_or(".") / application_id;
}

void open_main_window(Host& host) {
    host.open_window({
        .label = std::string{main_label},
        .page = "index.html",
        .title = std::string{application_name},
        .size = {1180, 720},
        .smallest_size = {480, 520},
        .centred = true,
    });
}

void show_main_window() {
    if (auto* host = host_handle()) host->with_window(main_label, bring_forward);
}

void hide_main_window() {
    if (auto* host = host_handle()) host->with_window(main_label, &Window::hide);
}

void show_logs_window() {
    auto* const host = host_handle();
    if (!host) return;
    host->post([host] {
        // Looking and opening happen in one task, so two quick requests cannot open two windows.
        if (auto* window = host->find_window(logs_label)) {
            bring_logs_forward(*window);
        } else {
            open_logs_window(*host);
        }
    });
}

}  // namespace qm::host
