/*
 * Draws the tray icon pixel by pixel and hands it to the host together with a tooltip and a menu.
 * A state change enters through `update_clips_tray`, which posts the work to the host. The posted
 * step looks up the state's colour and texts in one table and builds the menu afresh.
 */
#include "clips/tray.h"

#include <algorithm>
#include <cmath>

#include "base/tasks.h"
#include "clips/library/library.h"
#include "clips/save.h"
#include "core/language.h"
#include "core/product.h"
#include "host/launcher_windows.h"

namespace qm::clips {
namespace {

using Colour = std::array<std::uint8_t, 3>;

struct StateLook {
    Colour colour;
    std::string_view czech;
    std::string_view english;
};

constexpr Colour ring_colour{235, 235, 240};

// Both the drawing and the tooltip read this with `at`, which throws for a state that has no
// entry, so a new state needs a line here.
const std::map<RecorderState, StateLook> looks{
    {RecorderState::Recording, {{235, 38, 52}, "Clips nahrávají", "Clips recording"}},
    {RecorderState::Paused, {{140, 140, 150}, "Clips čekají na hru", "Clips waiting for a game"}},
    {RecorderState::Error, {{245, 170, 30}, "Clips: chyba", "Clips: error"}},
    {RecorderState::Starting, {{200, 90, 90}, "Clips se spouští", "Clips starting"}},
};

std::vector<host::TrayItem> tray_menu(host::Host& host) {
    return {
        {tr("Otevřít Quelmar Client", "Open Quelmar Client"), host::show_main_window},
        {},
        {tr("Uložit klip ({})", "Save clip ({})", current_clips_settings().hotkey),
         [] { clips_save(AskedFrom::Outside); }},
        {tr("Otevřít složku s klipy", "Open clips folder"), [] { spawn(open_clips_folder); }},
        {},
        {tr("Ukončit", "Quit"), [&host] { host.end(); }},
    };
}

}  // namespace

std::vector<std::uint8_t> draw_tray_dot(RecorderState state) {
    constexpr float centre = (host::Tray::icon_size - 1) / 2.0F;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < host::Tray::icon_size; ++y) {
        for (int x = 0; x < host::Tray::icon_size; ++x) {
            const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // Solid up to a distance of 7.2 and gone at 8.2, so the edge is smooth: a distance of
            // 7.7 gives about half opacity.
            const float dot = std::clamp(8.2F - distance, 0.0F, 1.0F);
            // Full strength from 11.7 to 14.3, fading out by 10.7 and 15.3. The dot ends at 8.2,
            // so the two never share a pixel and one colour for each is enough.
            const float ring = 0.95F * (1 - std::clamp(std::abs(distance - 13) - 1.3F, 0.0F, 1.0F));
            const auto& colour = dot > 0 ? looks.at(state).colour : ring_colour;
            pixels.insert(pixels.end(), colour.begin(), colour.end());
            pixels.push_back(static_cast<std::uint8_t>((dot > 0 ? dot : ring) * 255));
        }
    }
    return pixels;
}

void update_clips_tray(RecorderState state) {
    auto* const host = host::host_handle();
    if (!host) return;
    // The state is copied into the task, while the host is held by pointer and must outlive both
    // the task and the menu, whose quit item refers to it.
    host->post([host, state] {
        const auto& look = looks.at(state);
        host->show_tray({.icon = draw_tray_dot(state),
                         .tooltip = fmt::format("{} – {}", product_name, tr(look.czech, look.english)),
                         .menu = tray_menu(*host),
                         .on_click = host::show_main_window});
    });
}

}  // namespace qm::clips
