#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

#include "base/paths.h"

namespace qm {

fs::path log_file_path();

/// Writes to standard error and to "launcher.log", which the first line of a run empties. Never fails.
void write_log_line(std::string_view level, std::string_view target, std::string_view message);

std::string format_log_line(std::string_view time, std::string_view level, std::string_view target,
                            std::string_view message);

/// A module's voice in the log: `constexpr Logger logger{"net"};`. Log lines are English.
struct Logger {
    std::string_view target;

    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        write_log_line("DEBUG", target, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        write_log_line("INFO", target, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void warn(fmt::format_string<Args...> format, Args&&... args) const {
        write_log_line("WARN", target, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        write_log_line("ERROR", target, fmt::format(format, std::forward<Args>(args)...));
    }
};

/// For lines of the application as a whole.
inline constexpr Logger root_logger{"quelmar_client_lib"};

}  // namespace qm
