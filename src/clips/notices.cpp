/*
 * Shows short messages in an overlay window, and sends error texts to the pages as events. The
 * window is opened once and then found by its label, both to show a message and to hide it. Each
 * message that reaches the window starts its own timer, and a shared counter lets only the newest
 * timer hide it.
 */
#include "clips/notices.h"

#include <atomic>
#include <thread>

#include "base/tasks.h"
#include "clips/chime.h"
#include "clips/settings.h"
#include "core/events.h"
#include "core/language.h"
#include "platform/audio.h"

namespace qm::clips {
namespace {

constexpr std::string_view overlay_label = "overlay";
constexpr int overlay_margin = 18;
constexpr platform::ScreenArea assumed_work_area{0, 0, 1920, 1080};

/// The page hides its window itself; this is for a page that does not.
void hide_overlay_unless_replaced(std::chrono::seconds delay) {
    // If message 5 is replaced by message 6, the timer of 5 wakes to find 6 in the counter and
    // leaves the window alone.
    static std::atomic<std::uint64_t> newest_message = 0;
    spawn([delay, message = ++newest_message] {
        std::this_thread::sleep_for(delay);
        if (newest_message == message) hide_overlay();
    });
}

}  // namespace

void open_overlay_window(host::Host& host) {
    host.open_window({.label = std::string{overlay_label},
                      .page = "overlay.html",
                      .title = "Quelmar Clips overlay",
                      .size = {380, 110},
                      .is_overlay = true});
}

// The callback holds copies of the message and the area, so it does not depend on the caller's
// arguments. Without a known work area, a 1920 by 1080 screen is assumed.
void show_overlay(const OverlayMessage& message, const std::optional<platform::ScreenArea>& work_area) {
    auto* const host = host::host_handle();
    if (!host) return;
    // Without the window, which a failed start-up may not have made, nothing is sent and no timer runs.
    host->with_window(
        overlay_label, [host, message, area = work_area.value_or(assumed_work_area)](host::Window& window) {
            host->emit_to(overlay_label, "overlay", to_json_text(message));
            window.show_in_corner({.top = area.top, .right = area.right, .margin = overlay_margin});
            hide_overlay_unless_replaced(message.kind == "saving" ? 20s : 7s);
        });
}

void hide_overlay() {
    if (auto* host = host::host_handle()) host->with_window(overlay_label, &host::Window::hide);
}

OverlayMessage saved_message(std::string sub) {
    return {"saved", tr("Klip uložen", "Clip saved"), std::move(sub)};
}

// Does not look at the sound setting; show_test_notification checks it before the call.
void play_chime() {
    platform::play_sound(clip_chime_wav());
}

void show_test_notification() {
    show_overlay(
        saved_message(tr("Takhle vypadá notifikace ve hře", "This is how the in-game notification looks")),
        platform::foreground_window().work_area);
    if (current_clips_settings().sound) play_chime();
}

void emit_error_toast(const std::string& text) {
    emit_json_event("clips-toast", Json{{"kind", "error"}, {"text", text}});
}

}  // namespace qm::clips
