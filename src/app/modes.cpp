/*
 * Runs one of the command-line modes in place of the window. The first argument after the
 * program's name is looked up in a table, and the mode found there gets the rest. Its outcome
 * becomes an exit code, while no match yields nothing and lets the caller go on to the window.
 */
#include "app/modes.h"

#include <algorithm>

#include "app/modes/content.h"
#include "app/modes/health.h"
#include "app/modes/selftest.h"
#include "app/modes/social_tests.h"
#include "app/recovery.h"
#include "base/console.h"
#include "base/error.h"

namespace qm::app {
namespace {

struct Mode {
    std::string_view name;
    std::string_view usage;
    void (*run)(const ModeArguments&);
    /// Stands before a failure's text on standard error, with exit code 1. A mode without one reports a
    /// failure as its result: "error: …" on standard output, with exit code 0.
    std::string_view failure_prefix;
};

// Listed by `describe_modes` in this order. A row without a fourth value has an empty prefix: a
// failed --import prints "error: …" and exits with 0, a failed --optimize-apply prints "OPTIMIZE
// ERROR: …" and exits with 1.
const std::vector<Mode> modes{
    {"--compat", "INSTANCE [LOG]", run_compat},
    {"--optimize-plan", "INSTANCE", run_optimize_plan, "OPTIMIZE PLAN ERROR"},
    {"--optimize-apply", "INSTANCE", run_optimize_apply, "OPTIMIZE ERROR"},
    {"--optimize-undo", "INSTANCE", run_optimize_undo, "OPTIMIZE ERROR"},
    {"--import", "PACK", run_import},
    {"--install", "INSTANCE modrinth|curseforge PROJECT", run_install},
    {"--modpack-test", "[SLUG]", run_modpack_test, "MODPACK TEST ERROR"},
    {"--selftest", "[VERSION [LOADER [TEMPLATE]]]", game_selftest, "SELFTEST ERROR"},
    {"--world-test", "", world_relay_selftest},
    {"--social-test", "", social_selftest},
};

int run_mode(const Mode& mode, const ModeArguments& arguments) {
    try {
        mode.run(arguments);
        return 0;
    } catch (const std::exception& error) {
        if (mode.failure_prefix.empty()) {
            print_line("error: " + error_text(error));
            return 0;
        }
        print_error_line(fmt::format("{}: {}", mode.failure_prefix, error_text(error)));
        return 1;
    }
}

}  // namespace

std::optional<int> run_command_line_mode(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return std::nullopt;
    const auto mode = std::ranges::find(modes, arguments[1], &Mode::name);
    // An unknown first argument is no error here. The match is exact, so "--Import" finds nothing
    // either.
    if (mode == modes.end()) return std::nullopt;
    shield_unfinished_work();
    // Skips the program's name and the mode's: from "app", "--import", "a.zip" the mode gets just
    // "a.zip". The size check above keeps `begin() + 2` within the list.
    return run_mode(*mode, {{arguments.begin() + 2, arguments.end()}});
}

std::string describe_modes() {
    std::string text;
    for (const auto& mode : modes) {
        // The line break goes before each row but the first, so the text ends without one. A mode
        // with no usage gets no trailing space.
        text += fmt::format("{}  {}{}{}", text.empty() ? "" : "\n", mode.name, mode.usage.empty() ? "" : " ",
                            mode.usage);
    }
    return text;
}

}  // namespace qm::app
