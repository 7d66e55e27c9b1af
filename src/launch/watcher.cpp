#include "launch/watcher.h"

#include <functional>

#include "base/text.h"
#include "clips/games.h"
#include "core/events.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/settings.h"
#include "game/game_log.h"
#include "health/crash/analysis.h"
#include "instances/backups.h"
#include "instances/worlds.h"
#include "integrations/game_hooks.h"
#include "launch/launcher_window.h"
#include "social/presence.h"

namespace qm::launch {
namespace {

constexpr Logger logger{"launch"};

struct GameExit {
    std::string instance;
    /// None when the wait for the game failed.
    std::optional<int> code;
    std::uint64_t seconds = 0;
    std::optional<health::CrashReport> crash;

    static void fields(auto& self, auto&& field) {
        field("instance", self.instance);
        field("code", self.code);
        field("seconds", self.seconds);
        field("crash", self.crash);
    }
};

/// The game ends all the same, so what follows it must happen even when a step fails.
void absorbing(std::string_view step, const std::string& id, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logger.warn("{} after game {} failed: {}", step, id, error_text(error));
    } catch (...) {
        logger.warn("{} after game {} failed", step, id);
    }
}

std::optional<int> exit_code(const std::string& id, platform::Process& process) {
    try {
        return process.wait();
    } catch (const std::exception& error) {
        logger.warn("cannot wait for game {}: {}", id, error_text(error));
    } catch (...) {
        logger.warn("cannot wait for game {}", id);
    }
    return std::nullopt;
}

/// The output up to the game's very last line. A program that the game started can keep the streams open for
/// much longer, so the wait is limited.
std::vector<std::string> final_output(const StartedGame& started) {
    const auto deadline = Clock::now() + 2s;
    for (const auto& reader : started.readers) reader.wait_until(deadline);
    return game::game_logs(started.instance);
}

/// The instance's name, or nothing when the instance is gone.
std::optional<std::string> add_play_time(const std::string& id, std::uint64_t seconds) {
    std::optional<std::string> name;
    try {
        instances::change_instance(id, [&](instances::Instance& instance) {
            name = instance.name;
            instance.playtime_secs += seconds;
        });
    } catch (const std::exception& error) {
        if (name) logger.warn("cannot record the play time of {}: {}", id, error_text(error));
    }
    return name;
}

constexpr std::size_t worlds_in_a_toast = 5;

/// One world that fails does not cost the others their backups. The player learns which ones have none.
void back_up_worlds(const std::string& id, const std::string& name) {
    std::vector<std::string> failed;
    for (const auto& world : instances::read_worlds(id)) {
        try {
            instances::make_world_backup(id, world.name);
        } catch (const std::exception& error) {
            logger.warn("backup of world {} of {} failed: {}", world.name, id, error_text(error));
            failed.push_back(world.name);
        }
    }
    if (failed.empty()) return;
    const auto text = tr("{}: některé světy se nepodařilo zálohovat ({}): {}. Podrobnosti jsou v logu.",
                         "{}: some worlds couldn't be backed up ({}): {}. The log has the details.", name,
                         failed.size(), join_first(failed, worlds_in_a_toast, ", "));
    // World names are what streamer mode hides.
    emit_json_event("toast", Json{{"text", text}, {"kind", "error"}, {"private", failed}});
}

}  // namespace

void run_game_watcher(const StartedGame& started) {
    const auto& id = started.instance;
    GameExit exit{id, exit_code(id, *started.process)};
    exit.seconds = std::chrono::floor<std::chrono::seconds>(Clock::now() - started.start_time).count();
    const bool killed = game::stopped_by_player(id);
    absorbing("crash analysis", id, [&] {
        // Before the instance is free again: its next start empties the log.
        const auto lines = final_output(started);
        // Now, while the game's crash report is fresh: the backups below can take long.
        if (exit.code && *exit.code != 0 && !killed)
            exit.crash = health::analyze_crash_files(lines, instances::game_dir(id));
    });

    std::optional<std::string> name;
    absorbing("play time", id, [&] { name = add_play_time(id, exit.seconds); });
    // Also for an instance that is gone, or OBS would go on recording.
    absorbing("hooks", id, integrations::integrations_game_exited);
    // While the game still counts as running, so that no new start changes the worlds under the backup.
    absorbing("exit backup", id, [&] {
        if (name && current_settings().backup_on_exit) back_up_worlds(id, *name);
    });
    absorbing("clip recorder", id, clips::clips_game_exited);
    game::forget_game(id);
    absorbing("presence", id, [] {
        if (game::running_games().empty()) social::set_presence(std::nullopt);
    });
    logger.info("game {} exited: code {}, {}s, killed by launcher: {}", id,
                exit.code ? fmt::format("Some({})", *exit.code) : "None", exit.seconds, killed);

    absorbing("bringing back the launcher", id, bring_back_launcher);
    absorbing("exit event", id, [&] { emit_json_event("game-exit", exit); });
}

}  // namespace qm::launch
