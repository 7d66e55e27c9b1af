#include "app/modes/selftest.h"

#include <algorithm>
#include <thread>

#include "accounts/accounts.h"
#include "app/debug_form.h"
#include "base/console.h"
#include "base/files.h"
#include "base/tasks.h"
#include "base/text.h"
#include "content/install.h"
#include "game/game_log.h"
#include "game/running_games.h"
#include "health/optimizer/performance_mods.h"
#include "instances/store.h"
#include "instances/templates.h"
#include "integrations/bridge_server.h"
#include "launch/launch.h"
#include "platform/system.h"
#include "social/sign_in.h"

namespace qm::app {
namespace {

using Lines = std::vector<std::string>;
using std::this_thread::sleep_for;

constexpr int longest_watch_seconds = 180;
constexpr std::size_t lines_to_print = 25;

instances::Instance test_instance(const std::string& version, const std::string& loader) {
    const auto name = fmt::format("selftest {} {}", loader, version);
    const auto all = instances::load_all_instances();
    if (const auto kept = std::ranges::find(all, name, &instances::Instance::name); kept != all.end())
        return *kept;
    return instances::init_instance({.name = name, .mc_version = version, .loader = loader});
}

void install_template(const instances::Instance& instance, const std::string& name) {
    const auto slugs = instances::template_mod_slugs({name}, instance.loader,
                                                     health::performance_mod_slugs(instance.loader));
    const auto report = content::install_mod_slugs(instance.id, slugs);
    print_line("mods installed: " + debug_form(report.installed));
    print_line("skipped: " + debug_form(report.skipped));
}

/// Answers the id of the account, if it had to add one.
std::optional<std::string> ensure_account() {
    if (!accounts::list_accounts().empty()) return std::nullopt;
    return accounts::create_offline_account("QuelmarTest").id;
}

void launch_and_report(const std::string& id, const std::optional<std::string>& world) {
    const auto start = Clock::now();
    const auto report = [&](std::string_view outcome) {
        print_line(fmt::format("launch returned after {}: {}", debug_form(Clock::now() - start), outcome));
    };
    try {
        launch::launch_instance(id, world ? std::optional{"world:" + *world} : std::nullopt);
    } catch (const std::exception& error) {
        report("failed " + debug_form(error_text(error)));
        throw;
    }
    report("ok");
}

bool any_contains(const Lines& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const auto& line) { return contains(line, text); });
}

/// The game's output, and its own log file unless that is left from an earlier run.
Lines gather_lines(const std::string& id, WallClock::time_point start) {
    auto lines = game::game_logs(id);
    const auto log = instances::game_dir(id) / "logs" / "latest.log";
    if (modified_time(log) >= start)
        std::ranges::move(split_lines(try_read_file(log).value_or("")), std::back_inserter(lines));
    return lines;
}

bool stays_in_world(const std::string& id) {
    sleep_for(20s);
    const auto lines = game::game_logs(id);
    return game::is_running(id) && !any_contains(lines, "Mixin apply") &&
           !any_contains(lines, "Game crashed");
}

bool game_comes_up(const std::string& id, WallClock::time_point start, bool into_world) {
    for (int pass = 0; pass < longest_watch_seconds; ++pass) {
        sleep_for(1s);
        const bool was_running = game::is_running(id);
        const auto lines = gather_lines(id, start);
        if (into_world && any_contains(lines, "logged in with entity id")) return stays_in_world(id);
        if (!into_world &&
            (any_contains(lines, "Sound engine started") || any_contains(lines, "Created: 1024x")))
            return true;
        if (!was_running) return false;
    }
    return false;
}

std::chrono::seconds hold_time() {
    const auto text = platform::environment_variable("QM_HOLD").value_or("");
    return std::chrono::seconds{parse_number<std::uint32_t>(without_prefix(text, "+")).value_or(3)};
}

void print_last_lines(const Lines& lines) {
    print_line("---- last log lines ----");
    for (const auto& line : std::span{lines}.last(std::min(lines.size(), lines_to_print))) print_line(line);
}

/// Tidying up never changes the verdict.
void tidy(const Task& step) {
    try {
        step();
    } catch (const std::exception& error) {
        print_error_line("not tidied up: " + error_text(error));
    }
}

void sign_in_to_friends() {
    try {
        social::social_login_with_account();
    } catch (const std::exception& error) {
        print_line("social sign-in skipped: " + error_text(error));
    }
}

}  // namespace

void game_selftest(const ModeArguments& arguments) {
    const auto instance = test_instance(arguments.at_or(0, "1.21.4"), arguments.at_or(1, "fabric"));
    if (arguments.values.size() > 2) install_template(instance, arguments.values[2]);
    const auto added_account = ensure_account();
    const auto world = platform::environment_variable("QM_WORLD");
    integrations::start_bridge();
    sign_in_to_friends();

    const auto start = WallClock::now();
    launch_and_report(instance.id, world);
    const bool passed = game_comes_up(instance.id, start, world.has_value());
    sleep_for(hold_time());
    print_last_lines(game::game_logs(instance.id));

    game::kill_game(instance.id);
    if (added_account) tidy([&] { accounts::delete_account(*added_account); });
    print_line(passed ? "SELFTEST OK" : "SELFTEST FAILED");
    // The game needs a moment to let go of its files.
    sleep_for(2s);
    if (!platform::environment_variable("QM_KEEP"))
        tidy([&] { instances::remove_instance_dir(instance.id); });
}

}  // namespace qm::app
