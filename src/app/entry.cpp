/*
 * Runs the program from its arguments to its end. Process setup comes first, then the handlers
 * that later work relies on, the start lines, and at last either a command-line mode or the window
 * application. Whatever is thrown from the start lines on ends the process with an exit code.
 */
#include "app/entry.h"

#include "app/debug_form.h"
#include "app/modes.h"
#include "app/window_app.h"
#include "base/console.h"
#include "base/error.h"
#include "base/tasks.h"
#include "content/placement.h"
#include "core/data_dir.h"
#include "core/logger.h"
#include "core/product.h"
#include "health/optimizer/backup.h"
#include "host/system_host.h"
#include "platform/system.h"

namespace qm::app {
namespace {

constexpr int fatal_exit_code = 101;

void write_start_lines(std::vector<std::string> arguments) {
    // Drops the program's own name from a copy; the caller's list keeps it, and
    // `run_command_line_mode` counts on that.
    if (!arguments.empty()) arguments.erase(arguments.begin());
    root_logger.info("{} {} on {} x86_64 - args {}", product_name, product_version,
                     system_name(platform::current_system()), debug_form(arguments));
    root_logger.info("data dir: {} | log file: {}", to_text(data_dir()), to_text(log_file_path()));
}

}  // namespace

void run_app(int argc, char** argv, host::HostFactory make_host) {
    const auto arguments = platform::start_process(argc, argv);
    set_task_failure_handler([](const std::string& error) { root_logger.error("a task failed: {}", error); });
    content::follow_new_names(health::OptimizeBackup::rename_mods);
    try {
        write_start_lines(arguments);
        if (const auto exit_code = run_command_line_mode(arguments)) end_process(*exit_code);
        // Must not return, since `run_app` is declared [[noreturn]]. NoDisplay has its handler
        // ahead of the general one, so a missing display gets the list of modes and exit code 1,
        // not 101.
        run_window_app(arguments, make_host);
    } catch (const host::NoDisplay& error) {
        print_error_line(fmt::format("{} These modes work without one:\n{}", error.what(), describe_modes()));
        end_process(1);
    } catch (const std::exception& error) {
        root_logger.error("error while building {}: {}", product_name, error_text(error));
        end_process(fatal_exit_code);
    }
}

}  // namespace qm::app
