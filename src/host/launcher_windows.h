#pragma once

#include "host/host.h"

namespace qm::host {

inline constexpr std::string_view application_id = "local.quelmar.client";
inline constexpr std::string_view application_name = "Quelmar Client";

/// Where the web view keeps what the pages store. Beside the data folder rather than in it, because that one
/// can be moved while the web view runs.
fs::path web_view_storage();

/// Only on the window thread.
void open_main_window(Host& host);

// These may be called from any thread. They return at once, and do nothing in the command-line modes.

/// Brings the launcher window back from wherever it is and gives it the focus.
void show_main_window();
void hide_main_window();
/// Brings the logs window forward, opening it if need be.
void show_logs_window();

}  // namespace qm::host
