/*
 * Tells Discord and OBS when a game starts and exits, as far as the settings ask for it. At the
 * start, Discord failures are swallowed, while OBS failures are logged and shown to the player,
 * one toast per request that failed. At the exit both programs are tried, and what went wrong is
 * thrown as one joined error. The requests for OBS are built as a list first, and its replies are
 * matched to them by index.
 */
#include "integrations/game_hooks.h"

#include "base/error.h"
#include "base/text.h"
#include "core/events.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/net/tcp.h"
#include "core/settings.h"
#include "integrations/discord.h"
#include "integrations/obs.h"

namespace qm::integrations {
namespace {

constexpr Logger logger{"integrations"};

// Ids are compared exactly. One that is not in the table, the empty one included, gives "Vanilla".
std::string_view loader_display_name(std::string_view loader) {
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"fabric", "Fabric"}, {"quilt", "Quilt"}, {"forge", "Forge"}, {"neoforge", "NeoForge"}};
    for (const auto& [id, name] : names) {
        if (id == loader) return name;
    }
    return "Vanilla";
}

DiscordActivity activity_of(const instances::Instance& instance, bool tell_of_server) {
    // The state has room for one thing after the game's version: that the player is on a server,
    // or else the loader. The server itself is not named.
    const auto place =
        tell_of_server ? tr("na serveru", "on a server") : std::string{loader_display_name(instance.loader)};
    return {.details = instance.recording_mode ? tr("Natáčí · {}", "Recording · {}", instance.name)
                                               : tr("Hraje {}", "Playing {}", instance.name),
            .state = fmt::format("Minecraft {} · {}", instance.mc_version, place)};
}

// The order matters twice: the scene is switched before the recording starts, and drive_obs takes
// the last request as the most important one.
std::vector<ObsRequest> requests_at_start(const Settings& settings) {
    std::vector<ObsRequest> requests;
    // A scene name of nothing but spaces counts as not set.
    if (const auto scene = trim(settings.obs_scene); !scene.empty())
        requests.push_back({"SetCurrentProgramScene", {{"sceneName", scene}}});
    if (settings.obs_auto_record) requests.push_back({"StartRecord"});
    return requests;
}

/// The player asked for it, so they learn that it did not happen. The game starts all the same.
void tell_of_failure(const ObsRequest& request, const std::string& reason, std::string_view detail = {}) {
    // The detail goes to the log only; the toast shows the plain reason.
    logger.warn("OBS: {} at the game's start failed: {}{}", request.type, reason, detail);
    const auto text =
        request.type == "StartRecord"
            ? tr("OBS: nahrávání se nespustilo: {}", "OBS: couldn't start recording: {}", reason)
            : tr("OBS: scéna se nepřepnula: {}", "OBS: couldn't switch the scene: {}", reason);
    emit_json_event("toast", Json{{"text", text}, {"kind", "error"}});
}

// Needs at least one request, because a failure of the whole exchange is reported for the last
// one. For a scene and a recording that means a single toast, about the recording.
void drive_obs(const std::vector<ObsRequest>& requests) {
    std::vector<Json> replies;
    // When nothing happened, the recording, if asked for, is what the player misses most.
    try {
        replies = obs_requests(requests);
    } catch (const NobodyListens& error) {
        return tell_of_failure(requests.back(),
                               tr("OBS neběží, nebo nemá zapnutý WebSocket server",
                                  "OBS isn't running, or its WebSocket server is off"),
                               fmt::format(" ({})", error_text(error)));
    } catch (const std::exception& error) {
        return tell_of_failure(requests.back(), error_text(error));
    }
    // The exchange itself worked, but OBS may still have refused single requests. Each is checked
    // in its own try, so a refused scene does not hide a refused recording.
    for (std::size_t index = 0; index < requests.size(); ++index) {
        try {
            obs_accepted(replies, index);
        } catch (const std::exception& error) {
            tell_of_failure(requests[index], error_text(error));
        }
    }
}

void attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        // The game matters, and these are only beside it.
    }
}

}  // namespace

void integrations_game_started(const instances::Instance& instance, bool on_server) {
    // Taken once, so a change of settings meanwhile cannot split this start between old and new
    // values.
    const auto settings = current_settings();
    // In streamer mode the status shows the loader even on a server, so viewers do not learn that
    // the player is on one.
    if (settings.discord_rpc)
        attempt([&] { discord_presence(activity_of(instance, on_server && !settings.streamer_mode)); });
    // Nothing to ask opens no connection.
    if (const auto requests = requests_at_start(settings); settings.obs_enabled && !requests.empty())
        drive_obs(requests);
}

void integrations_game_exited() {
    const auto settings = current_settings();
    std::vector<std::string> failures;
    // Collects errors instead of letting them through, so a failure with Discord does not keep the
    // recording from being stopped.
    const auto noting = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const NobodyListens&) {
            // Not running, as when it was never started.
        } catch (const std::exception& error) {
            failures.push_back(error_text(error));
        }
    };
    // Runs whatever the Discord setting says now, so an activity is cleared even if the setting
    // was turned off during the game. If none was shown, it returns at once.
    noting([] { discord_presence(std::nullopt); });
    if (settings.obs_enabled && settings.obs_auto_record) noting([] { obs_requests({{"StopRecord"}}); });
    // Thrown only after both steps have run. Two failures "a" and "b" become the single text "a;
    // b".
    if (!failures.empty()) throw ErrorChain{join(failures, "; ")};
}

}  // namespace qm::integrations
