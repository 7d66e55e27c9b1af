/*
 * Sorts a destination's text by its prefix into a world, a server or neither.
 */
#include "game/destination.h"

#include "base/text.h"

namespace qm::game {

Destination Destination::parse(const std::optional<std::string>& text) {
    constexpr std::string_view world_mark = "world:";
    if (!text || is_blank(*text) || text == world_mark) return {};
    // Unlike an address, a world's name is not trimmed, as it must match its folder.
    if (text->starts_with(world_mark)) return {.world = text->substr(world_mark.size())};
    return {.server = std::string{trim(*text)}};
}

}  // namespace qm::game
