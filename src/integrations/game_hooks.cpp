#include "integrations/game_hooks.h"

#include "base/error.h"
#include "base/text.h"
#include "core/language.h"
#include "core/net/tcp.h"
#include "core/settings.h"
#include "integrations/discord.h"
#include "integrations/obs.h"

namespace qm::integrations {
namespace {

std::string_view loader_display_name(std::string_view loader) {
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"fabric", "Fabric"}, {"quilt", "Quilt"}, {"forge", "Forge"}, {"neoforge", "NeoForge"}};
    for (const auto& [id, name] : names) {
        if (id == loader) return name;
    }
    return "Vanilla";
}

DiscordActivity activity_of(const instances::Instance& instance, bool tell_of_server) {
    const auto place =
        tell_of_server ? tr("na serveru", "on a server") : std::string{loader_display_name(instance.loader)};
    return {.details = instance.recording_mode ? tr("Natáčí · {}", "Recording · {}", instance.name)
                                               : tr("Hraje {}", "Playing {}", instance.name),
            .state = fmt::format("Minecraft {} · {}", instance.mc_version, place)};
}

std::vector<ObsRequest> requests_at_start(const Settings& settings) {
    std::vector<ObsRequest> requests;
    if (const auto scene = trim(settings.obs_scene); !scene.empty())
        requests.push_back({"SetCurrentProgramScene", {{"sceneName", scene}}});
    if (settings.obs_auto_record) requests.push_back({"StartRecord"});
    return requests;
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
    const auto settings = current_settings();
    if (settings.discord_rpc)
        attempt([&] { discord_presence(activity_of(instance, on_server && !settings.streamer_mode)); });
    // Nothing to ask opens no connection.
    if (const auto requests = requests_at_start(settings); settings.obs_enabled && !requests.empty())
        attempt([&] { obs_requests(requests); });
}

void integrations_game_exited() {
    const auto settings = current_settings();
    std::vector<std::string> failures;
    const auto noting = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const NobodyListens&) {
            // Not running, as when it was never started.
        } catch (const std::exception& error) {
            failures.push_back(error_text(error));
        }
    };
    noting([] { discord_presence(std::nullopt); });
    if (settings.obs_enabled && settings.obs_auto_record) noting([] { obs_requests({{"StopRecord"}}); });
    if (!failures.empty()) throw ErrorChain{join(failures, "; ")};
}

}  // namespace qm::integrations
