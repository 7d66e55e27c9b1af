#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "instances/instance.h"

// Stribo, the mod assistant: the maker's service names what to look for, and Modrinth says what that is.
namespace qm::social {

struct Msg {
    std::string role;
    std::string content;

    /// From an object, or from the two texts in a list.
    static Msg from_json(const Json& value);

    static void fields(auto& self, auto&& field) {
        field("role", self.role, Key::Required);
        field("content", self.content, Key::Required);
    }
};

struct ModbotMod {
    std::string id;
    std::string slug;
    std::string title;
    std::string description;
    std::string icon_url;
    std::uint64_t downloads = 0;
    std::string reason;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("slug", self.slug);
        field("title", self.title);
        field("description", self.description);
        field("iconUrl", self.icon_url);
        field("downloads", self.downloads);
        field("reason", self.reason);
    }
};

struct ModbotReply {
    std::string reply;
    /// The service answered without its language model.
    bool limited = false;
    std::vector<ModbotMod> mods;

    static void fields(auto& self, auto&& field) {
        field("reply", self.reply);
        field("limited", self.limited);
        field("mods", self.mods);
    }
};

// For both, no loader means Fabric.

/// Answers the whole conversation so far. No mod is suggested twice in one answer.
ModbotReply modbot_chat(const std::string& mc, const std::string& loader, const std::vector<Msg>& messages);

/// Makes an instance with as many of the mods as can be installed.
instances::Instance modbot_build(const std::string& mc, const std::string& loader, const std::string& name,
                                 const std::vector<std::string>& slugs);

}  // namespace qm::social
