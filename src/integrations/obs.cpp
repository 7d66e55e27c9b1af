/*
 * Carries out a batch of requests against OBS over one WebSocket connection. OBS greets first, the
 * launcher identifies itself with values from that greeting, and once OBS accepts, the whole batch
 * goes out before the first reply is read. Replies come back raw, refusals included, and a
 * separate check turns the refusal of one request into an error.
 */
#include "integrations/obs.h"

#include "base/digest.h"
#include "base/encoding.h"
#include "base/text.h"
#include "core/language.h"
#include "core/net/websocket.h"
#include "core/settings.h"

namespace qm::integrations {
namespace {

constexpr auto connect_limit = 4s;
constexpr auto message_limit = 5s;

enum class Op { Identify = 1, Identified = 2, Request = 6, RequestResponse = 7 };

// Handles its own timeout, so that a failure to connect brings a hint about the server, while
// later timeouts get the shorter message in obs_requests.
WebSocket connect_to_obs(const std::string& address) try {
    return WebSocket::connect(address, Clock::now() + connect_limit);
} catch (const TimedOut&) {
    throw ErrorChain{tr("OBS neodpovídá — je spuštěný a má zapnutý WebSocket server?",
                        "OBS isn't responding — is it running with the WebSocket server enabled?")};
}

void send(const WebSocket& socket, Op op, const Json& data) {
    const Json message = {{"op", static_cast<int>(op)}, {"d", data}};
    socket.send(compact_json(message), WebSocket::Kind::Text, Clock::now() + message_limit);
}

/// Nothing once the connection has ended. Any frame shows that OBS is still there, and starts the wait again.
std::optional<Json> next_message(const WebSocket& socket) {
    while (const auto message = socket.receive_unless_silent(message_limit)) {
        if (message->kind == WebSocket::Kind::Text) return parse_json(message->data);
    }
    return std::nullopt;
}

/// The data of the next message of this kind.
Json await(const WebSocket& socket, Op op) {
    // Messages with another op are read and dropped, so whatever arrives before the awaited kind
    // is lost to later calls.
    while (const auto message = next_message(socket)) {
        if (as_integer(json_at(*message, "op")) == static_cast<int>(op)) return json_at(*message, "d");
    }
    throw ErrorChain{
        tr("OBS odmítl připojení — zkontroluj heslo.", "OBS refused the connection — check the password.")};
}

void identify(const WebSocket& socket, const std::string& password) {
    const auto hello = next_message(socket);
    if (!hello) throw ErrorChain{tr("OBS ukončil spojení", "OBS closed the connection")};

    Json identity = {{"rpcVersion", 1}};
    // Without this object the greeting asks for no password, and the key is left out of the
    // answer.
    if (const auto& asked = json_at(*hello, "d", "authentication"); asked.is_object()) {
        // The password itself is not sent. Each round takes the raw SHA-256 bytes and encodes them
        // as base64: first of password and salt, then of that text and the challenge.
        const auto hash = [](const std::string& text) { return to_base64(raw_digest(Hash::Sha256, text)); };
        identity["authentication"] =
            hash(hash(password + text_at(asked, "salt")) + text_at(asked, "challenge"));
    }
    send(socket, Op::Identify, identity);
}

/// What OBS means by the codes with which it refuses without a comment.
std::string refusal_reason(std::int64_t code) {
    switch (code) {
        case 207: return tr("OBS ještě není připravený", "OBS isn't ready yet");
        case 500: return tr("nahrávání už běží", "a recording is already running");
        default: return tr("OBS požadavek odmítl (kód {})", "OBS refused the request (code {})", code);
    }
}

}  // namespace

std::vector<Json> obs_requests(const std::vector<ObsRequest>& requests) try {
    const auto settings = current_settings();
    const auto socket = connect_to_obs(std::string{trim(settings.obs_url)});
    identify(socket, settings.obs_password);
    // With nothing to ask, the exchange ends without waiting for OBS to accept.
    if (!requests.empty()) await(socket, Op::Identified);

    // The place in the batch is the id: two requests go out as "0" and "1", which obs_accepted
    // looks for.
    for (std::size_t index = 0; const auto& [type, data] : requests) {
        send(socket, Op::Request,
             {{"requestType", type}, {"requestId", std::to_string(index++)}, {"requestData", data}});
    }
    std::vector<Json> replies;
    while (replies.size() < requests.size()) replies.push_back(await(socket, Op::RequestResponse));
    socket.close_unheard();
    return replies;
} catch (const TimedOut&) {
    throw ErrorChain{tr("OBS neodpověděl", "OBS didn't respond")};
}

void obs_accepted(const std::vector<Json>& replies, std::size_t request) {
    // Stands in for a missing reply, so that the lookups find no result and the request counts as
    // refused.
    static const Json none;
    const auto id = std::to_string(request);
    auto reply =
        std::ranges::find_if(replies, [&](const Json& it) { return text_at(it, "requestId") == id; });
    // No reply carries the id, so the place decides: with two replies, request 1 takes the second.
    if (reply == replies.end() && request < replies.size()) reply = replies.begin() + request;
    const auto& status = json_at(reply != replies.end() ? *reply : none, "requestStatus");
    if (as_bool(json_at(status, "result")) == true) return;
    auto comment = text_at(status, "comment");
    // A blank comment with code 207 becomes "OBS isn't ready yet"; a missing code counts as 0 and
    // gets the general text.
    if (trim(comment).empty()) comment = refusal_reason(as_integer(json_at(status, "code")).value_or(0));
    throw ErrorChain{std::move(comment)};
}

std::vector<std::string> obs_scene_names() {
    const auto replies = obs_requests({{"GetSceneList"}});
    std::vector<std::string> names;
    // OBS lists the bottom scene first. A front reply exists, since obs_requests returns one for
    // each request or throws.
    for (const auto& scene : list_at(replies.front(), "responseData", "scenes") | std::views::reverse) {
        if (auto name = as_text(json_at(scene, "sceneName"))) names.push_back(std::move(*name));
    }
    return names;
}

}  // namespace qm::integrations
