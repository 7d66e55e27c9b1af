/*
 * Hands the input to the bridge as an HTTP request, without a socket, and checks the reply:
 * whether there is one, whether it was refused for want of the secret, and whether its body is
 * JSON.
 */
#include "base/text.h"
#include "fuzz/target.h"
#include "integrations/bridge_server.h"
#include "social/events.h"

namespace qm::fuzz {
namespace {

const std::string secret = "SECRET";
/// A head that has not ended by then is dropped without a reply.
constexpr std::size_t longest_head = 65'536;

std::string request(std::string_view line, std::string_view body = "") {
    return fmt::format("{} HTTP/1.1\r\nX-Quelmar-Secret: {}\r\nContent-Length: {}\r\n\r\n{}", line, secret,
                       body.size(), body);
}

}  // namespace

std::vector<std::string> seeds() {
    return {request("GET /state"),
            request("GET /events?a=b&after=+99999999"),
            request("GET /messages/a%2Fb"),
            request("GET /world/offline-guest?name=Steve"),
            request("POST /send", R"({"to":"a","body":"b"})"),
            request("POST /world/host", R"({"port":25565,"name":"A","mc":"1.21","loader":"fabric"})"),
            request("POST /world/join", R"({"world":"a"})"),
            request("POST /media/command", R"({"command":"seek","value":1.5})"),
            request("POST /pack/install", R"({"code":"QUELMAR1:q64FAA","name":"A"})"),
            request("POST /stats", R"({"kills":1,"deaths":2,"hits":3,"bestCombo":4})"),
            request("POST /presence/server", R"({"server":"a.test:1"})"),
            request("POST /open", R"({"url":"https://a.test/c/1"})")};
}

void take(const std::string& input) {
    // A poll for events waits unless there is news.
    social::publish_social_event(nullptr);

    // Plays the connection: each call adds at most 50 bytes and returns false once nothing is
    // left, so a longer head arrives in parts.
    const auto in_pieces = [unread = std::string_view{input}](std::string& bytes, Deadline) mutable {
        const auto piece = unread.substr(0, 50);
        bytes += piece;
        unread.remove_prefix(piece.size());
        return !piece.empty();
    };
    const auto reply = integrations::answer_bridge_request(in_pieces, secret);
    // Checked both ways: a head with its blank line gets a reply, one without gets none. Longer
    // inputs are exempt, as they may be dropped despite a blank line.
    if (input.size() <= longest_head) {
        require(reply.has_value() == contains(input, "\r\n\r\n"),
                "every whole head is answered, and nothing else");
    }
    if (!reply) return;
    // Holds in one direction only, since an input may contain the secret in the wrong place and
    // still be refused.
    require(contains(input, secret) || reply->starts_with("HTTP/1.1 401"), "only the secret opens it");
    // Starts at the blank line itself, which JSON skips as whitespace.
    parse_json(reply->substr(reply->find("\r\n\r\n")));
}

}  // namespace qm::fuzz
