/*
 * Ties clip recording to the launcher's start, end and settings. `init_clips` sets up the folder,
 * recorder, hotkey and overlay, after which recorder statuses pass through `publish_status` to an
 * event and the tray. `clips_set_settings` saves first, then compares old and new to decide what
 * to restart or register again. `shut_down_clips` waits for saves before it stops the recorder.
 */
#include "clips/clips.h"

#include <future>

#include "base/tasks.h"
#include "clips/games.h"
#include "clips/hotkey.h"
#include "clips/library/library.h"
#include "clips/logger.h"
#include "clips/notices.h"
#include "clips/save.h"
#include "clips/self_test.h"
#include "clips/tray.h"
#include "core/events.h"
#include "core/language.h"
#include "platform/system.h"

namespace qm::clips {
namespace {

void publish_status(const RecorderStatus& status) {
    emit_json_event("clips-status", status);
    update_clips_tray(status.state);
}

void change_hotkey(const std::string& hotkey) {
    auto* const host = host::host_handle();
    // Shared with the posted task, which may still run after the wait below has given up and this
    // call has returned.
    const auto outcome = std::make_shared<std::promise<std::optional<std::string>>>();
    host->post([host, hotkey, outcome] { outcome->set_value(register_clip_hotkey(*host, hotkey)); });
    // Not for ever: a launcher that is quitting has no window thread left, and waits for this command.
    auto registered = outcome->get_future();
    if (registered.wait_for(5s) != std::future_status::ready) {
        throw Refusal{tr("Klávesa {} zatím není zaregistrovaná: okno launcheru neodpovídá",
                         "The {} key is not registered yet: the launcher's window is not answering", hotkey)};
    }
    if (const auto error = registered.get()) throw Refusal{*error};
    update_clips_tray(recorder().status().state);
}

}  // namespace

void init_clips(host::Host& host) {
    const auto settings = current_clips_settings();
    make_clips_folder();
    recorder().ring().set_max_age(ring_max_age(settings));
    // Its first status brings up the tray icon.
    recorder().start(publish_status);
    // Called directly, without the post and wait of `change_hotkey`.
    register_clip_hotkey(host, settings.hotkey);
    open_overlay_window(host);
    logger.info("clips ready: dir {}, hotkey {}, enabled {}", settings.clips_dir, settings.hotkey,
                settings.enabled);
    if (platform::environment_variable("QM_CLIPS_TEST")) spawn(run_clips_selftest);
}

void shut_down_clips() {
    wait_for_saves();
    recorder().stop();
}

ClipsSettings clips_set_settings(ClipsSettings settings) {
    // Changes this copy in place, so the returned settings are the ones saved and may differ from
    // those passed in.
    sanitize_clips_settings(settings);
    // Must be read before the save, or the comparisons below would find no difference.
    const auto before = current_clips_settings();
    save_clips_settings(settings);

    if (settings.clips_dir != before.clips_dir) make_clips_folder();
    recorder().ring().set_max_age(ring_max_age(settings));
    if (settings.enabled != before.enabled) {
        // Turning clips on without a running game does not start recording.
        recorder().set_recording(settings.enabled && running_game());
    } else if (needs_capture_restart(before, settings)) {
        recorder().restart();
    }
    // Comes last because it can throw; the other changes are saved and applied by then.
    if (settings.hotkey != before.hotkey) change_hotkey(settings.hotkey);
    return settings;
}

}  // namespace qm::clips
