/*
 * Finds a media player on this machine, sends it a command and turns its identifier into a name to
 * show. A command lists the players afresh, then an ordered set of rules picks one of them, and
 * that one receives the command. Reading an identifier may fail, so the code here reads it through
 * a helper that answers an empty string instead of throwing.
 */
#include "integrations/media/players.h"

#include "base/error.h"
#include "base/text.h"
#include "core/language.h"
#include "core/logger.h"

namespace qm::integrations {
namespace {

using platform::MediaPlayer;

constexpr Logger logger{"quelmar_client_lib::media::imp"};

/// The first piece that an identifier contains names it.
constexpr std::pair<std::string_view, std::string_view> source_names[] = {
    {"msedgewebview2", "Tessarin"},
    {"tessarin", "Tessarin"},
    {"vornik", "Tessarin"},
    {"spotify", "Spotify"},
    {"308046b0af4a39cb", "Firefox"},
    {"firefox", "Firefox"},
    {"chrome", "Chrome"},
    {"msedge", "Edge"},
    {"opera", "Opera"},
    {"brave", "Brave"},
    {"zunemusic", "Media Player"},
    {"vlc", "VLC"},
};

/// False when the player refuses.
bool send_command(MediaPlayer& player, const std::string& command, double seconds) {
    if (command == "next") return player.skip_next();
    if (command == "previous") return player.skip_previous();
    if (command == "playPause") return player.toggle_play_pause();
    if (command == "seek") return player.seek(seconds);
    // Throws, so that a mistyped command is not mistaken for a player's refusal, which is false.
    fail("unknown media command {}", command);
}

}  // namespace

std::string media_source_name(std::string_view id) {
    const auto lower = to_lower(id);
    // The order decides: "msedgewebview2" also contains "msedge", and reaches Tessarin only
    // because its entry stands before Edge's.
    for (const auto& [piece, name] : source_names) {
        if (contains(lower, piece)) return std::string{name};
    }
    while (id.ends_with(".exe")) id = without_suffix(id, ".exe");
    // On Linux, the further copies of a program are told apart by this and a number.
    return std::string{id.substr(0, id.find(".instance"))};
}

std::string id_or_nothing(MediaPlayer& player) {
    try {
        return player.id();
    } catch (const std::exception&) {
        return {};
    }
}

MediaPlayer* choose_media_session(const platform::MediaPlayers& players,
                                  const std::optional<std::string>& prefer) {
    // An identifier that cannot be read is empty, and names no player.
    const auto is_named = [](MediaPlayer& player, const std::optional<std::string>& id) {
        return id && !id->empty() && id_or_nothing(player) == *id;
    };
    const auto first_that = [&](const std::function<bool(MediaPlayer&)>& fits) -> MediaPlayer* {
        for (const auto& player : players.all) {
            if (fits(*player)) return player.get();
        }
        return nullptr;
    };
    // Tried from the top, and each runs only when those before it found nothing. A player that is
    // playing therefore beats the system's current one, but not the preferred one.
    const std::function<MediaPlayer*()> rules[] = {
        [&] { return first_that([&](MediaPlayer& player) { return is_named(player, prefer); }); },
        [&] { return first_that([](MediaPlayer& player) { return player.is_playing(); }); },
        // The session itself: another of the same program may come first in the list.
        [&] {
            const auto& current = players.current;
            // With an unreadable identifier the current session is passed over, and the choice
            // moves on to Tessarin and then to the front of the list.
            return current && !id_or_nothing(*current).empty() ? current.get() : nullptr;
        },
        [&] {
            return first_that(
                [](MediaPlayer& player) { return media_source_name(id_or_nothing(player)) == "Tessarin"; });
        },
        [&] { return players.all.empty() ? nullptr : players.all.front().get(); },
    };
    for (const auto& rule : rules) {
        if (auto* const chosen = rule()) return chosen;
    }
    return nullptr;
}

// Without a value, a seek goes to 0 seconds; the other commands ignore the value.
void apply_media_command(const std::string& command, std::optional<double> value,
                         const std::optional<std::string>& prefer) {
    // Keeps the players alive, so it has to outlive the plain pointer chosen from it below.
    const auto players = platform::list_media_players();
    auto* player = choose_media_session(players, prefer);
    if (!player) throw ErrorChain{tr("Nic nehraje", "Nothing is playing")};
    if (!send_command(*player, command, value.value_or(0)))
        logger.debug("media: {} refused by {}", command, id_or_nothing(*player));
}

}  // namespace qm::integrations
