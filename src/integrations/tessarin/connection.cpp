/*
 * Matches replies to the threads that wait for them. A request leaves a promise under its id,
 * writes to the pipe and waits; the thread that reads the pipe fulfils the promise through
 * deliver, and close releases those still waiting.
 */
#include "integrations/tessarin/connection.h"

#include "base/error.h"

namespace qm::integrations {
namespace {

std::atomic<std::uint64_t> next_request_id = 1;

Json result_of(const Json& reply) {
    if (!reply.contains("error")) return json_at(reply, "result");
    const auto& error = json_at(reply, "error");
    const auto message = as_text(json_at(error, "message")).value_or("error");
    throw ErrorChain{as_text(json_at(error, "data", "name")).value_or(message)};
}

}  // namespace

Json TessarinConnection::request(std::string_view method, const Json& params, Milliseconds limit) {
    const auto id = next_request_id++;
    // Before the write, since the reply may arrive before the write returns.
    auto outcome = (*waiting_.lock())[id].get_future();
    // Also after a timeout, so that a late reply finds no waiter.
    const Finally forget{[&] { waiting_.lock()->erase(id); }};
    try {
        pipe_.write_request(id, method, params);
    } catch (const ErrorChain&) {
        fail("Tessarin isn't connected");
    }
    const auto reply = outcome.wait_for(limit) == std::future_status::ready ? outcome.get() : std::nullopt;
    if (!reply) fail("Timeout");
    return result_of(*reply);
}

void TessarinConnection::deliver(std::uint64_t id, const Json& reply) {
    // Taking the promise out of the map means that deliver and close cannot both fulfil it, which
    // would throw.
    if (auto waiter = waiting_.lock()->extract(id))
        waiter.mapped().set_value(std::optional<Json>{std::in_place, reply});
}

void TessarinConnection::close() {
    // First, so that a request which comes too late to be released fails on its write.
    pipe_.close();
    auto released = std::exchange(*waiting_.lock(), {});
    for (auto& [id, waiter] : released) waiter.set_value(std::nullopt);
}

}  // namespace qm::integrations
