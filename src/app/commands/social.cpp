/*
 * Connects the pages to the social service: sign-in, plain requests, typing notices, hosted
 * worlds, the mod bot and the clips feed. Much of it goes straight to the social module. The
 * wrappers here add what a page's call needs besides: a status as JSON, a cache dropped after a
 * change, refusals with a readable text, or a claim on the instance that gets the mods.
 */
#include "app/commands/areas.h"
#include "content/install.h"
#include "core/instance_work.h"
#include "social/cosmetics.h"
#include "social/feed.h"
#include "social/modbot.h"
#include "social/outbox.h"
#include "social/party.h"
#include "social/pvp.h"
#include "social/requests.h"
#include "social/session.h"
#include "social/sign_in.h"
#include "social/world/guest.h"

namespace qm::app {
namespace {

using namespace social;
using Texts = std::vector<std::string>;

// The uuid is read once, so both fields agree even if the player signs out meanwhile. Signed in
// means no more than that a uuid is there.
Json social_status() {
    const auto uuid = social_uuid();
    return {{"signedIn", uuid.has_value()}, {"uuid", to_json(uuid)}};
}

// The capes are forgotten after the request, not before it: a read in between could fill the cache
// with the old cape again. A request that throws leaves the cache as it is. Only the exact path
// "/me" counts.
Json social_put(const std::string& path, const Json& body) {
    Json reply = social_request("PUT", path, std::make_optional(body));
    // The profile holds the player's cape.
    if (path == "/me") forget_cached(Cosmetics::Capes);
    return reply;
}

void social_typing(const std::string& to) {
    send_social_frame({{"type", "typing"}, {"to", to}});
}

// Handlers are tried in order, so the one for ErrorChain must stay ahead of the general one, which
// would otherwise take whatever it also matches and show `error_text` in place of the chain's own
// message.
Json clips_publish(const fs::path& clip, const std::string& title, const std::string& description,
                   const Texts& tags, const Texts& hashtags, std::int64_t duration_ms,
                   std::int64_t captured) try {
    return publish_clip(clip, {title, description, tags, hashtags, duration_ms, captured});
} catch (const ErrorChain& error) {
    // The page shows which step failed, in its own words; the upload has logged what went out.
    throw Refusal{error.message()};
} catch (const std::exception& error) {
    throw Refusal{error_text(error)};
}

content::InstallReport modbot_add(const instances::InstanceId& instance, const Texts& slugs) {
    // Held under the instance's id until the installation returns or throws.
    const InstanceWork work{instance.text(), content::mod_install_work};
    return content::install_mod_slugs(instance, slugs);
}

}  // namespace

void add_social_commands(CommandTable& table) {
    table.serial("social_status", {}, social_status);
    table.task("social_login", {}, social_login_with_account);
    table.task("social_login_password", {"password", "register"}, social_login_password);
    table.serial("social_logout", {}, social_logout);

    table.task("social_get", {"path"}, social_get);
    table.task("social_post", {"path", "body"}, social_post);
    table.task("social_put", {"path", "body"}, social_put);
    table.serial("social_typing", {"to"}, social_typing);
    table.task("social_upload", {"path"}, upload_social_file);
    table.task("social_open_clip", {"url"}, open_shared_clip);

    table.task("world_join", {"world"}, join_hosted_world);
    table.task("party_warp_here", {}, party_warp);
    table.serial("pvp_stats", {}, load_pvp_stats);

    table.task("modbot_chat", {"mc", "loader", "messages"}, modbot_chat);
    table.task("modbot_add", {"instance", "slugs"}, modbot_add);
    table.task("modbot_build", {"mc", "loader", "name", "slugs"}, modbot_build);

    table.task("clips_feed", {"offset", "hashtag", "player", "mine"}, clips_feed);
    table.task("clips_like", {"id"}, like_feed_clip);
    table.task("clips_report", {"id", "reason"}, report_feed_clip);
    table.task("clips_feed_delete", {"id"}, delete_feed_clip);
    // Names and parameters pair by position, not by spelling: "path" fills `clip` and "durationMs"
    // fills `duration_ms`. Change both lists together.
    table.task("clips_publish",
               {"path", "title", "description", "tags", "hashtags", "durationMs", "captured"}, clips_publish);
}

}  // namespace qm::app
