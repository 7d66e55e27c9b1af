#include "integrations/tessarin/session.h"

#include <limits>

#include "base/error.h"
#include "base/tasks.h"
#include "core/events.h"
#include "core/language.h"
#include "core/logger.h"
#include "integrations/tessarin/connection.h"
#include "integrations/tessarin/status.h"
#include "integrations/tessarin/token.h"

namespace qm::integrations {
namespace {

constexpr Logger logger{"tessarin"};

constexpr Milliseconds first_delay = 1s;
constexpr Milliseconds longest_delay = 60s;
constexpr auto call_limit = 30s;
constexpr auto unregister_limit = 3s;

// Outside the range that the numbered requests use.
constexpr std::uint64_t hello_id = 0;
constexpr std::uint64_t subscribe_id = std::numeric_limits<std::uint64_t>::max() - 1;

const std::set<std::string> allowed_methods{
    "app.info",         "player.play",        "player.pause",      "player.next",        "player.previous",
    "player.seek",      "player.toggle",      "player.getState",   "player.playItem",    "player.setVolume",
    "player.setRepeat", "player.setShuffle",  "queue.get",         "queue.add",          "queue.move",
    "queue.remove",     "queue.playNext",     "playlist.get",      "rating.set",         "lyrics.get",
    "search.query",     "search.suggestions", "library.playlists", "library.likedSongs",
};

/// Tessarin has refused or revoked the token.
struct Unauthorized {
    /// A revocation has already tried to delete it.
    bool token_forgotten = false;
};

/// The current session. The token and the status change only under this lock, so an ended session can touch
/// neither.
struct Link {
    StopSource session;
    std::shared_ptr<TessarinConnection> connection;

    void end_session() {
        std::exchange(session, {}).request_stop();
        connection.reset();
    }
};

Guarded<Link> current_link;

/// Within a fifth of `delay`, so that the programs which Tessarin serves do not all come back at once.
Milliseconds jittered(Milliseconds delay) {
    return delay * (800 + unix_milliseconds() % 400) / 1000;
}

class Session {
public:
    explicit Session(StopToken stop) : stop_{std::move(stop)} {}

    void run() const {
        for (auto delay = first_delay;; delay = std::min(2 * delay, longest_delay)) {
            const auto token = read_tessarin_token();
            if (token.empty()) return;
            try {
                converse(token);
                delay = first_delay;
            } catch (const Unauthorized& refusal) {
                return unless_ended(refusal.token_forgotten ? tell_of_refusal : give_up);
            } catch (const std::exception&) {
                // Most often Tessarin is just not running.
            }
            unless_ended([](Link& link) {
                link.connection.reset();
                change_tessarin_status([](TessarinStatus& status) { status.connected = false; });
            });
            if (!sleep_unless_stopped(jittered(delay), stop_)) return;
        }
    }

private:
    /// Returns when the pipe is closed.
    void converse(const std::string& token) const {
        const auto connection = std::make_shared<TessarinConnection>();
        const auto close = [&] { connection->close(); };
        const Finally at_the_end{close};
        const StopCallback when_ended{stop_, close};

        auto& pipe = connection->pipe();
        pipe.write_request(
            hello_id, "session.hello",
            {{"apiVersion", tessarin_api_version}, {"appId", tessarin_app_id}, {"token", token}});
        const Json topics = {"player.state", "player.track", "player.position", "queue", "lyrics.line"};
        pipe.write_request(subscribe_id, "events.subscribe", {{"positionHz", 1}, {"topics", topics}});
        unless_ended([&](Link& link) { link.connection = connection; });

        while (const auto message = pipe.read_message()) {
            const auto id = as_unsigned(json_at(*message, "id"));
            if (const auto method = as_text(json_at(*message, "method"))) {
                on_notification(*method, json_at(*message, "params"));
            } else if (id == hello_id) {
                on_hello_reply(*message);
            } else if (id) {
                connection->deliver(*id, *message);
            }
        }
    }

    void on_hello_reply(const Json& reply) const {
        if (reply.contains("error")) {
            const auto name = text_at(reply, "error", "data", "name");
            if (name == "Unauthorized" || name == "NotRegistered") throw Unauthorized{};
            throw ErrorChain{as_text(json_at(reply, "error", "message")).value_or("hello failed")};
        }
        const auto& result = json_at(reply, "result");
        report([&](TessarinStatus& status) {
            status.connected = true;
            status.error.reset();
            status.granted_scopes = as_texts(json_at(result, "grantedScopes"));
            status.signed_in = json_at(result, "signedIn") == true;
            status.app_version = text_at(result, "appVersion");
        });
    }

    void on_notification(const std::string& method, const Json& params) const {
        if (method == "session.revoked") {
            // The pages hear of it at once, and once more as the session ends.
            unless_ended(forget_token);
            throw Unauthorized{.token_forgotten = true};
        }
        if (method == "session.scopesChanged")
            report([&](auto& status) { status.granted_scopes = as_texts(json_at(params, "grantedScopes")); });
        if (method == "account.changed")
            report([&](auto& status) { status.signed_in = json_at(params, "signedIn") == true; });
        unless_ended([&](Link&) {
            emit_json_event("tessarin", Json{{"method", method}, {"params", params}});
        });
    }

    static void give_up(Link& link) {
        link.connection.reset();
        forget_token(link);
    }

    /// After a revocation, which has already tried to delete the token once.
    static void tell_of_refusal(Link& link) {
        link.connection.reset();
        mark_refused();
    }

    /// Tessarin no longer takes the token: the link stays down until a new approval.
    static void forget_token(Link&) {
        try {
            delete_tessarin_token();
        } catch (const std::exception& error) {
            // Tessarin refuses it all the same, so the session ends as it would without it.
            logger.warn("tessarin: couldn't remove the refused token: {}", error_text(error));
        }
        mark_refused();
    }

    static void mark_refused() {
        change_tessarin_status([](TessarinStatus& status) {
            status.connected = false;
            status.error = "disconnected";
        });
    }

    void report(const std::function<void(TessarinStatus&)>& change) const {
        unless_ended([&](Link&) { change_tessarin_status(change); });
    }

    void unless_ended(const std::function<void(Link&)>& action) const {
        const auto link = current_link.lock();
        if (!stop_.stop_requested()) action(*link);
    }

    StopToken stop_;
};

void replace_session(Link& link) {
    link.end_session();
    spawn([session = Session{link.session.get_token()}] { session.run(); });
}

void unregister() try {
    if (const auto connection = current_link.copy().connection)
        connection->request("app.unregister", Json::object(), unregister_limit);
} catch (const ErrorChain&) {
    // The player can still remove the launcher from within Tessarin.
}

}  // namespace

void start_tessarin() {
    replace_session(*current_link.lock());
}

void start_tessarin_with(const std::string& token) {
    const auto link = current_link.lock();
    write_tessarin_token(token);
    change_tessarin_status([](TessarinStatus& status) { status.pending = status.connected = false; });
    replace_session(*link);
}

void tessarin_disconnect() {
    unregister();
    const auto link = current_link.lock();
    // Ended first: a token that cannot be removed must not keep the session going as well.
    link->end_session();
    const Finally tell{[] {
        change_tessarin_status([](TessarinStatus& status) {
            status.connected = false;
            status.granted_scopes.clear();
            status.error.reset();
        });
    }};
    with_context(tr("Token Tessarinu nejde zapomenout", "Couldn't forget the Tessarin token"),
                 delete_tessarin_token);
}

Json tessarin_call(const std::string& method, const std::optional<Json>& params) {
    if (!allowed_methods.contains(method)) fail("method not allowed: {}", method);
    const auto connection = current_link.copy().connection;
    if (!connection) throw ErrorChain{tr("Tessarin není připojený", "Tessarin isn't connected")};
    return connection->request(method, params.value_or(Json::object()), call_limit);
}

}  // namespace qm::integrations
