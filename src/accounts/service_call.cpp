/*
 * Sends requests to account services and keeps three kinds of failure apart: a cancelled request,
 * a service that gave no reply, and a reply that refuses. call_service throws for the first two
 * and returns the third as data, which `checked` and `required` turn into an exception when the
 * caller accepts only success.
 */
#include "accounts/service_call.h"

#include "base/text.h"
#include "core/language.h"

namespace qm::accounts {

const ServiceReply& ServiceReply::checked() const {
    if (ok()) return *this;
    for (const auto* key : {"error_description", "errorMessage", "error"}) {
        // Microsoft follows its sentence with lines of trace ids.
        const auto lines = split_lines(text_at(body, key));
        if (!lines.empty()) fail("{}: {}", service, lines.front());
    }
    fail("{}: HTTP {}", service, status_text(status));
}

std::string ServiceReply::required(std::string_view key) const {
    auto text = text_at(checked().body, key);
    if (text.empty())
        throw ErrorChain{tr("{}: v odpovědi chybí {}", "{}: the reply has no {}", service, key)};
    return text;
}

ServiceReply call_service(std::string service, HttpRequest request) {
    try {
        const auto reply = http_client().send(request.header("Accept", "application/json").within(30s));
        return {std::move(service), reply.status, try_parse_json(reply.body).value_or(nullptr)};
    } catch (const Canceled&) {
        // Caught apart so that a stop reaches the caller as itself and not as `Unreachable`.
        throw;
    } catch (const ErrorChain& cause) {
        throw Unreachable{tr("Služba {} není dostupná", "{} can't be reached", service), cause};
    }
}

}  // namespace qm::accounts
