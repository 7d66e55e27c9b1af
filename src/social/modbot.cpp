/*
 * Passes a conversation to the assistant service and turns its picks into real mods, and builds an
 * instance from chosen mods. In a chat each pick carries a search query and a reason; the query
 * goes to the mod search, and the reason is shown with the hit. Building is a separate call that
 * takes slugs and goes on when some of them cannot be installed.
 */
#include "social/modbot.h"

#include <set>

#include "base/text.h"
#include "content/install.h"
#include "content/not_installed.h"
#include "content/packs/modpack.h"
#include "content/search.h"
#include "core/instance_work.h"
#include "core/language.h"
#include "instances/store.h"
#include "social/requests.h"

namespace qm::social {
namespace {

constexpr Logger logger{"quelmar_client_lib::modbot"};

std::string loader_or_fabric(const std::string& loader) {
    return loader.empty() ? "fabric" : loader;
}

// The loader is sent as the caller gave it, even when empty; only the search and the build fill in
// Fabric. A reply with an error status throws, so the chat fails as a whole, unlike a failed
// search.
Json ask_assistant(const std::string& mc, const std::string& loader, const std::vector<Msg>& messages) {
    const Json question = {
        {"mc", mc}, {"loader", loader}, {"lang", tr("cs", "en")}, {"messages", to_json(messages)}};
    const auto reply = http_client().send(HttpRequest::post(social_address("/modbot")).json(question));
    if (!reply.ok()) fail("Stribo proxy HTTP {}", status_text(reply.status));
    return reply.json();
}

/// A failed search costs only its own suggestion.
std::vector<content::SearchHit> search_mods(const std::string& query, const std::string& mc,
                                            const std::string& loader) {
    try {
        return content::search_projects({.query = query, .game_version = mc, .loader = loader}).hits;
    } catch (const ErrorChain&) {
        return {};
    }
}

}  // namespace

// Reads ["user", "hi"] and {"role": "user", "content": "hi"} alike. Whatever is not a list of two
// goes to the field reader, which requires both fields.
Msg Msg::from_json(const Json& value) {
    Msg message;
    if (as_list(value).size() == 2) {
        std::tie(message.role, message.content) = qm::from_json<std::pair<std::string, std::string>>(value);
    } else {
        read_fields(value, message, "struct Msg");
    }
    return message;
}

ModbotReply modbot_chat(const std::string& mc, const std::string& loader, const std::vector<Msg>& messages) {
    const Json answer = ask_assistant(mc, loader, messages);
    // Only a JSON true counts as limited; any other value reads as false.
    ModbotReply result{text_at(answer, "reply"), json_at(answer, "limited") == true};
    std::set<std::string> suggested;
    for (const auto& pick : list_at(answer, "picks")) {
        const auto query = as_text(json_at(pick, "query"));
        if (!query) continue;
        for (const auto& hit : search_mods(*query, mc, loader_or_fabric(loader))) {
            // When an earlier pick already took this mod, the next hit of the same search gets its
            // turn. If two queries both find mod A first, the second one suggests its second hit,
            // or nothing if there is none.
            if (!suggested.insert(hit.id).second) continue;
            result.mods.push_back({hit.id, hit.slug, hit.title, hit.description, hit.icon_url, hit.downloads,
                                   text_at(pick, "reason")});
            // One suggestion for each pick.
            break;
        }
    }
    return result;
}

instances::Instance modbot_build(const std::string& mc, const std::string& loader, const std::string& name,
                                 const std::vector<std::string>& slugs) {
    // Declared first, so that it spans both the making of the instance and the installs.
    InstanceWork work{content::mod_install_work};
    auto instance = instances::init_instance(
        {
            .name = is_blank(name) ? "Stribo " + mc : name,
            .icon = "modpack",
            .mc_version = mc,
            .loader = loader_or_fabric(loader),
        },
        &work);
    content::NotInstalled failed{logger};
    // Mods that fail are collected and told to the player; the instance is kept and returned all
    // the same.
    failed.note_failed(instance, content::install_mod_slugs(instance.id, slugs));
    failed.tell(instance);
    content::emit_instances_changed();
    return instance;
}

}  // namespace qm::social
