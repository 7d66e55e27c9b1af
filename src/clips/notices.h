#pragma once

#include <optional>
#include <string>

#include "host/host.h"
#include "platform/screen.h"

// How the recorder speaks to a player who is in a game, without taking the focus from it.
namespace qm::clips {

struct OverlayMessage {
    /// "saving", "saved" or "error".
    std::string kind;
    std::string title;
    std::string sub;

    static void fields(auto& self, auto&& field) {
        field("kind", self.kind);
        field("title", self.title);
        field("sub", self.sub);
    }
};

/// Hidden until the first message. Only on the window thread.
void open_overlay_window(host::Host& host);

/// In the top right corner of a monitor's work area.
void show_overlay(const OverlayMessage& message, const std::optional<platform::ScreenArea>& work_area);
void hide_overlay();

OverlayMessage saved_message(std::string sub);
void play_chime();
void show_test_notification();

/// For the launcher's own pages.
void emit_error_toast(const std::string& text);

}  // namespace qm::clips
