/*
 * Turns a finished launch plan into a running Java process whose output is read in the background.
 * start_game builds the command and starts the process, then resets the game log, records the
 * process with the claim and sends the event. The two readers start only after that, so the reset
 * cannot wipe out lines they have already delivered.
 */
#include "launch/game_process.h"

#include "base/tasks.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/staging.h"
#include "game/game_log.h"
#include "game/output_reader.h"

namespace qm::launch {
namespace {

constexpr Logger logger{"launch"};

game::Arguments java_arguments(const game::LaunchPlan& plan) {
    auto line = game::build_command_line(plan);
    if (game::needs_argument_file(line, plan)) {
        // Named from the game folder, because Java reads the name in the system's code page.
        const std::string file = ".quelmar/java-arguments.txt";
        replace_file(descendant_path(plan.game_dir, file), game::argument_file_text(line.jvm), Flush::No);
        // Java looks the name up from its working folder, which start_game sets to the same
        // plan.game_dir. Only the JVM arguments move into the file; the rest of the command line
        // stays as it was.
        line.jvm = {"@" + file};
    }
    return line.all();
}

std::shared_future<void> start_reader(const StartedGame& started, platform::Stream stream,
                                      const std::string& secret) {
    // A packaged_task can only be moved, so the shared pointer lets the spawned lambda be copied.
    // The task holds its own copies of the process pointer and the secret, because it outlives
    // this call.
    const auto reader = std::make_shared<std::packaged_task<void()>>(
        [instance = started.instance, process = started.process, stream, secret] {
            game::read_game_output(instance, *process, stream, secret);
        });
    auto finished = reader->get_future();
    spawn([reader] { (*reader)(); });
    return finished;
}

}  // namespace

StartedGame start_game(const std::string& instance, const fs::path& java, const game::LaunchPlan& plan,
                       game::LaunchClaim& claim) {
    const platform::Command command{.program = java,
                                    .arguments = java_arguments(plan),
                                    .working_folder = plan.game_dir,
                                    .pipe_output = true,
                                    .pipe_errors = true};
    StartedGame started{instance};
    started.process =
        with_context(tr("Javu {} se nepodařilo spustit", "Couldn't start Java at {}", to_text(java)),
                     [&] { return platform::Process::start(command); });
    started.start_time = Clock::now();

    game::reset_game_log(instance);
    claim.record_game(started.process);
    emit_json_event("game-start", instance);
    const auto secret = plan.account.is_microsoft() ? plan.account.access_token : "";
    for (const auto stream : {platform::Stream::Output, platform::Stream::Errors}) {
        started.readers.push_back(start_reader(started, stream, secret));
    }
    logger.info("started {} as process {}: {} {}", instance, started.process->id(), to_text(java),
                game::loggable_command_line(plan));
    return started;
}

}  // namespace qm::launch
