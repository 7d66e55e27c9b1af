/*
 * Formats log lines and writes each to standard error and then to the log file. The file is opened
 * by the first line and stays open until the program ends, behind a lock that keeps lines from
 * several threads apart.
 */
#include "core/logger.h"

#include <cstdio>

#include "base/clock.h"
#include "base/guarded.h"
#include "core/product.h"
#include "platform/disk.h"

namespace qm {
namespace {

using LogFile = std::unique_ptr<platform::ExclusiveFile>;

/// Nothing while another launcher holds the file: a second start must leave the running one's log whole.
LogFile open_log_file() {
    const auto path = log_file_path();
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    return platform::ExclusiveFile::open(path);
}

}  // namespace

fs::path log_file_path() {
    return settings_dir() / "launcher.log";
}

std::string format_log_line(std::string_view time, std::string_view level, std::string_view target,
                            std::string_view message) {
    // Needs the "::", so the root logger's bare "quelmar_client_lib" stays, while
    // "quelmar_client::net" becomes "net".
    for (const std::string_view prefix : {"quelmar_client_lib::", "quelmar_client::"}) {
        while (target.starts_with(prefix)) target.remove_prefix(prefix.size());
    }
    return fmt::format("[{} {:<5} {}] {}\n", time, level, target, message);
}

void write_log_line(std::string_view level, std::string_view target, std::string_view message) {
    // Seconds and milliseconds come from one reading of the clock; two could straddle a second and
    // put lines out of order.
    const auto now = WallClock::now();
    const auto time =
        fmt::format("{}.{:03}", format_local_time("%H:%M:%S", now), unix_milliseconds(now) % 1000);
    const auto line = format_log_line(time, level, target, message);
    std::fwrite(line.data(), 1, line.size(), stderr);

    static Guarded<LogFile> log_file{open_log_file()};
    // Without a file, the line has still gone to standard error.
    if (const auto file = log_file.lock(); *file) (*file)->append(line);
}

}  // namespace qm
