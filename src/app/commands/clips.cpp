#include "clips/clips.h"

#include "app/commands/areas.h"
#include "base/text.h"
#include "clips/games.h"
#include "clips/hotkey.h"
#include "clips/library/thumbnails.h"
#include "clips/library/trim.h"
#include "clips/notices.h"
#include "clips/recorder/recorder_log.h"
#include "clips/save.h"
#include "clips/tray.h"
#include "platform/audio.h"
#include "platform/desktop.h"
#include "platform/system.h"

namespace qm::app {
namespace {

using namespace qm::clips;

OrderedJson clips_status() {
    const auto buffer = recorder().ring().buffer_stats();
    auto status = to_json<OrderedJson>(recorder().status());
    status.update({{"bufferBytes", buffer.bytes},
                   {"bufferSecs", buffer.seconds},
                   {"ffmpeg", to_json<OrderedJson>(find_ffmpeg(current_clips_settings().ffmpeg_path))},
                   {"hotkeyError", to_json<OrderedJson>(hotkey_error())},
                   {"gameRunning", running_game().has_value()},
                   {"platform", system_name(platform::current_system())},
                   {"recorderMissing", false}});
    return status;
}

void clips_set_recording(bool on) {
    // First, so that it cannot cover a status that the recorder has published meanwhile.
    if (!on || recorder().status().state == RecorderState::Paused) {
        update_clips_tray(on ? RecorderState::Starting : RecorderState::Paused);
    }
    recorder().set_recording(on);
}

OrderedJson clips_monitors() {
    auto list = OrderedJson::array();
    for (const auto& [index, name, area] : platform::monitors()) {
        list.push_back({{"index", index},
                        {"name", without_prefix(name, R"(\\.\)")},
                        {"width", area.width()},
                        {"height", area.height()},
                        {"primary", area.left == 0 && area.top == 0}});
    }
    return list;
}

OrderedJson clips_devices() {
    using enum platform::AudioFlow;
    return {{"outputs", platform::audio_device_names(Output)},
            {"inputs", platform::audio_device_names(Input)},
            {"defaultOutput", to_json<OrderedJson>(platform::default_device_name(Output))},
            {"defaultInput", to_json<OrderedJson>(platform::default_device_name(Input))}};
}

std::vector<ClipInfo> clips_list() {
    const auto folder = clips_dir();
    auto clips = list_clips(folder);
    request_thumbnails(folder, clips);
    return clips;
}

}  // namespace

void add_clip_commands(CommandTable& table) {
    table.serial("clips_get_settings", {}, current_clips_settings);
    table.serial("clips_set_settings", {"s"}, clips_set_settings);
    table.serial("clips_detect_ffmpeg", {"path"}, find_ffmpeg);
    table.serial("clips_monitors", {}, clips_monitors);
    table.task("clips_devices", {}, clips_devices);

    table.serial("clips_status", {}, clips_status);
    table.serial("clips_set_recording", {"on"}, clips_set_recording);
    table.serial("clips_log", {}, recorder_log_lines);
    table.serial("clips_save", {}, [] { clips_save(AskedFrom::Pages); });
    table.serial("clips_test_notification", {}, show_test_notification);
    table.serial("clips_overlay_hide", {}, hide_overlay);

    table.task("clips_list", {}, clips_list);
    table.serial("clips_rename", {"path", "name"}, rename_clip);
    table.task("clips_delete", {"path"}, delete_clip);
    table.task("clips_reveal", {"path"}, platform::reveal_path);
    table.task("clips_open_dir", {}, open_clips_folder);
    table.task("clips_strip", {"path"}, clip_filmstrip);
    table.task("clips_trim", {"req"}, trim_clip);
}

}  // namespace qm::app
