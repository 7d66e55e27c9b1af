/*
 * Carries one launch from the claim on the instance to a running game. run_launch fills a
 * LaunchPlan step by step: the installed version gives the merged version JSON, from which the
 * libraries, the assets and the Java version follow, and start_game turns the plan into a process.
 * Later steps read what earlier ones stored in the plan, so the order matters. Once the game runs,
 * the launcher's window, the play record and the integrations are brought up to date, and a
 * background watcher takes over.
 */
#include "launch/launch.h"

#include "accounts/session.h"
#include "base/guarded.h"
#include "base/tasks.h"
#include "base/text.h"
#include "clips/games.h"
#include "core/data_dir.h"
#include "core/hardware.h"
#include "core/language.h"
#include "core/logger.h"
#include "game/assets.h"
#include "game/forge_installer.h"
#include "game/game_options.h"
#include "game/java.h"
#include "game/versions.h"
#include "health/compat/fixer.h"
#include "health/light_mode.h"
#include "host/launcher_windows.h"
#include "integrations/game_hooks.h"
#include "launch/game_process.h"
#include "launch/launcher_window.h"
#include "launch/product_mod.h"
#include "launch/watcher.h"
#include "social/presence.h"

namespace qm::launch {
namespace {

using instances::Instance;

constexpr Logger logger{"launch"};
constexpr std::uint64_t gibibyte = 1ULL << 30;

// Less than 1 GiB stops the launch, and from there up to 5 GiB the pages only get a warning. With
// 5 GiB or more, or when the free space is unknown, the launch goes on silently.
void check_disk_space() {
    const auto free = free_space_of(data_dir());
    if (!free || *free >= 5 * gibibyte) return;
    if (*free < gibibyte) {
        // The shift turns bytes into whole binary megabytes: 536870912 bytes give 512.
        throw ErrorChain{
            tr_count(static_cast<long long>(*free >> 20),
                     {"Na disku zbývá jen {} MB. Uvolni místo, nebo přesuň data v Nastavení.",
                      "Na disku zbývají jen {} MB. Uvolni místo, nebo přesuň data v Nastavení.",
                      "Na disku zbývá jen {} MB. Uvolni místo, nebo přesuň data v Nastavení."},
                     {"Only {} MB is left on the disk. Free up some space, or move your data in Settings.",
                      "Only {} MB is left on the disk. Free up some space, or move your data in Settings."})};
    }
    emit_json_event("low-disk", *free);
}

/// Answers the id of the version to launch. Once installed, it is kept until the player picks another.
std::string install_version(const Instance& instance, const ProgressTask& progress) {
    if (!instance.installed_id.empty()) game::put_back_set_aside(instance.installed_id);
    if (!instance.installed_id.empty() && game::is_installed_as(instance.installed_id, instance.loader))
        return instance.installed_id;

    const auto id = game::install_loader_profile(
        {instance.mc_version, instance.loader, instance.loader_version, instance.java_path}, progress);
    instances::change_instance(instance.id, [&](Instance& stored) {
        // The player may have picked another version while this one was being installed.
        const auto choice = [](const Instance& it) {
            return std::tie(it.mc_version, it.loader, it.loader_version);
        };
        // If the player went from 1.20.1 to 1.21 in the meantime, the tuples differ and the stored
        // id is left alone. This launch still goes on with the version it has just installed.
        if (choice(stored) == choice(instance)) stored.installed_id = id;
    });
    return id;
}

/// Nobody asked for this, so it must never keep the game from starting.
void fix_mod_conflicts(const Instance& instance) try {
    const auto fixed = health::fix_mod_compat(instance.id).fixed;
    if (!fixed.empty()) emit_json_event("compat-fixed", Json{{"instance", instance.id}, {"fixed", fixed}});
} catch (const std::exception& error) {
    logger.warn("cannot check the mods of {}: {}", instance.id, error_text(error));
}

// Needs plan.version and plan.game_dir to be set already. The natives are unpacked from the
// libraries resolved in the first step, so that one has to stay ahead.
void download_game_files(game::LaunchPlan& plan, const std::string& version_id,
                         const ProgressTask& progress) {
    plan.libraries = game::resolve_libraries(plan.version, progress);
    plan.client_jar = game::ensure_client_jar(version_id, plan.version);
    // In the instance, because Windows locks the libraries that a running game has loaded.
    plan.natives_dir = child_path(plan.game_dir.parent_path() / "natives", version_id);
    game::unpack_natives(plan.libraries.natives, plan.natives_dir);
    plan.game_assets = game::resolve_assets(plan.version, plan.game_dir, progress);
}

void write_option_files(const Instance& instance, const fs::path& game_dir) {
    game::write_default_options(game_dir);
    game::tune_sodium_options(game_dir, processor_threads());
    game::apply_recording_options(instance.recording_mode, game_dir);
}

void apply_preferences(game::LaunchPlan& plan, const Instance& instance, const Settings& settings) {
    // A value set on the instance wins over the one in the settings: an instance width of 1280
    // beats a general width of 854, and without it 854 is used. The garbage collector comes from
    // the settings alone.
    plan.width = instance.width.value_or(settings.width);
    plan.height = instance.height.value_or(settings.height);
    plan.jvm.ram_mb = instance.ram_mb.value_or(settings.ram_mb);
    plan.jvm.gc = settings.gc;
    plan.jvm.user_arguments = game::split_arguments(settings.jvm_args);
    // Appended, not replaced: the general arguments come first and the instance's own follow them.
    std::ranges::move(game::split_arguments(instance.jvm_args), std::back_inserter(plan.jvm.user_arguments));
}

/// The game runs by now, so a record that cannot be saved is no reason to report a failed launch.
void record_last_played(const Instance& instance) try {
    instances::change_instance(instance.id, [](Instance& stored) { stored.last_played = unix_seconds(); });
} catch (const std::exception& error) {
    logger.warn("cannot record the start of {}: {}", instance.id, error_text(error));
}

/// The road of Play.
void run_launch(const instances::InstanceId& id, const std::optional<std::string>& server,
                game::LaunchClaim& claim) {
    const auto destination = game::Destination::parse(server);
    ProgressTask progress{id.text()};
    progress.report(tr("Připravuji hru", "Preparing the game"));
    const auto instance = instances::load_instance(id);
    const auto settings = current_settings();
    check_disk_space();

    // The folder is made absolute because it also becomes the game's working folder, and a
    // relative path would mean another place once the game resolves it from there. The natives
    // folder is derived from it as well.
    game::LaunchPlan plan{.system = platform::current_system(),
                          .game_dir = fs::absolute(instances::game_dir(id)),
                          .account = accounts::account_for_play(),
                          .destination = destination};
    const auto version_id = install_version(instance, progress);
    plan.version = game::merge_version_json(version_id);
    fix_mod_conflicts(instance);
    download_game_files(plan, version_id, progress);
    write_option_files(instance, plan.game_dir);
    health::apply_light_mode(instance);
    const auto java = game::ensure_java(instance.java_path, game::java_major_version(plan.version), progress);
    // Set before start_game, which builds the command line from the plan.
    plan.jvm.java_major = java.major;
    // Has to come before set_up_product_mod, which leaves the product mod out while the Fabric API
    // is missing.
    ensure_loader_api(instance, progress);
    set_up_product_mod(instance, settings);
    apply_preferences(plan, instance, settings);

    progress.report(tr("Spouštím hru", "Starting the game"));
    const auto started = start_game(instance.id, java.program, plan, claim);
    // Only after the steps below, or those for a game that ends at once could overtake them.
    const Finally watch{[&] { spawn([started] { run_game_watcher(started); }); }};
    // The game is already running here. If a step below throws, the caller still gets the error,
    // but `watch` starts the watcher on the way out, so the end of the game is handled either way.
    if (settings.high_priority) started.process->set_priority(platform::Priority::AboveNormal);

    if (settings.log_window_on_launch) host::show_logs_window();
    progress.end();
    // Done before apply_on_launch, which may tell the host to end.
    record_last_played(instance);
    apply_on_launch(settings.on_launch);
    integrations::integrations_game_started(instance, destination.server.has_value());
    clips::clips_game_started(instance.name);
    social::set_presence(social::Playing{instance.name, instance.mc_version, instance.loader,
                                         social::presence_server(server)});
}

}  // namespace

void launch_instance(const instances::InstanceId& id, const std::optional<std::string>& server) {
    // Created before the try block, so it lasts through the whole launch, and an exception from
    // the claim itself goes to the caller without the error line below.
    game::LaunchClaim claim{id.text()};
    logger.info("launch {} (server: {})", id.text(), server ? "Some(" + to_json_text(*server) + ")" : "None");
    try {
        run_launch(id, server, claim);
    } catch (const std::exception& error) {
        logger.error("launch {} failed: {}", id.text(), error_text(error));
        throw;
    }
}

}  // namespace qm::launch
