#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/media_players.h"

namespace qm::integrations {

/// The name to show for the identifier of a media player.
std::string media_source_name(std::string_view id);

/// The identifier of a player, empty when it cannot be read.
std::string id_or_nothing(platform::MediaPlayer& player);

/// The player that the launcher shows and controls: the preferred one, else the first that plays, the
/// system's current one, Tessarin, the first. Null when there is none.
platform::MediaPlayer* choose_media_session(const platform::MediaPlayers& players,
                                            const std::optional<std::string>& prefer);

/// `command` is "next", "previous", "playPause" or "seek", the last to `value` seconds. A player's refusal is
/// no error.
void apply_media_command(const std::string& command, std::optional<double> value,
                         const std::optional<std::string>& prefer);

}  // namespace qm::integrations
