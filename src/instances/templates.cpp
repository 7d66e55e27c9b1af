/*
 * Looks up the chosen templates in a fixed table and gathers the mods and shader packs they ask
 * for. Both functions go through find_template, so a template that does not fit the loader is
 * passed over without an error. The results are slugs; nothing is downloaded here.
 */
#include "instances/templates.h"

#include <algorithm>

#include "base/text.h"

namespace qm::instances {
namespace {

struct Template {
    std::string_view name;
    // Both separated by spaces.
    std::string_view loaders;
    std::string_view slugs;
    bool wants_shaders = false;
};

// Neighbouring literals join without a gap, so each line of a list but its last needs the trailing
// space; without it, "hytils" and "levelhead" would become one slug.
constexpr Template known_templates[] = {
    {"pvp18", "forge",
     "patcher animatium-legacy polysprint hippo-keystrokes|keystrokes crosshair hitbox damagetint hytils "
     "levelhead chatting vanillahud freelook-oneconfig entityculling crashpatch replaymod"},
    {"pvp", "fabric quilt",
     "sodium sodium-extra reeses-sodium-options lithium ferrite-core immediatelyfast entityculling "
     "dynamic-fps modmenu appleskin betterhurtcam bettershields gamma-utils zoomify xaeros-minimap "
     "ukus-armor-hud potioncounter totemcounter tiertagger numeral-ping why-am-i-on-fire whoami nowheel "
     "shulkerboxtooltip no-chat-reports viafabricplus in-game-account-switcher particle-core scalablelux "
     "ixeris better-block-entities cull-fewer-leaves|moreculling cubes-without-borders simple-voice-chat"},
    {"smp", "fabric quilt",
     "iris zoomify appleskin no-chat-reports xaeros-minimap jade mouse-tweaks simple-voice-chat", true},
    {"cinematic", "fabric quilt",
     "iris flashback distanthorizons zoomify freecam no-chat-reports continuity lambdynamiclights "
     "simple-voice-chat",
     true},
};

/// Null for a template that is unknown or not made for the loader.
const Template* find_template(std::string_view name, std::string_view loader) {
    const auto* found = std::ranges::find(known_templates, name, &Template::name);
    if (found == std::end(known_templates)) return nullptr;
    // Compares whole words, so "neoforge" does not match a template made for "forge".
    return std::ranges::count(split_words(found->loaders), loader) > 0 ? found : nullptr;
}

}  // namespace

std::vector<std::string> template_mod_slugs(const std::vector<std::string>& templates,
                                            std::string_view loader,
                                            std::vector<std::string> performance_slugs) {
    auto slugs = std::move(performance_slugs);
    for (const auto& name : templates) {
        const auto* found = find_template(name, loader);
        if (!found) continue;
        for (auto& slug : split_words(found->slugs)) {
            // Entries are compared as a whole, so "a|b" and "a" would both stay. "pvp" and "smp"
            // both list zoomify, which is added once, at its place in whichever was chosen first.
            if (std::ranges::count(slugs, slug) == 0) slugs.push_back(std::move(slug));
        }
    }
    return slugs;
}

std::vector<std::string> template_shader_slugs(const std::vector<std::string>& templates,
                                               std::string_view loader) {
    for (const auto& name : templates) {
        const auto* found = find_template(name, loader);
        // The first fitting template that wants shaders settles it, as the pack is the same for
        // all. "smp" on "forge" is not found and so asks for none.
        if (found && found->wants_shaders) return {"complementary-reimagined"};
    }
    return {};
}

}  // namespace qm::instances
