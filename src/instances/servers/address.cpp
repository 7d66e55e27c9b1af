/*
 * Turns what a player typed into a host with an optional port, then lets DNS point it elsewhere.
 * Parsing comes first and throws a refusal on bad text, so the lookup works on a host of a known
 * form. A failed request is swallowed and leaves the address as it was.
 */
#include "instances/servers/address.h"

#include <re2/re2.h>

#include <map>

#include "base/error.h"
#include "base/text.h"
#include "core/language.h"
#include "core/net/http.h"

namespace qm::instances {
namespace {

constexpr std::string_view resolver = "https://cloudflare-dns.com/dns-query";
constexpr int srv_type = 33;

/// Numeric addresses and names of the local network have no public record, so the resolver need not see them.
bool is_public_name(const std::string& host) {
    return contains(host, ".") && !contains(host, ":") && host.find_first_not_of("0123456789.") != host.npos;
}

Json srv_answer(const std::string& host) {
    const auto url = with_query(resolver, {{"name", "_minecraft._tcp." + host}, {"type", "SRV"}});
    try {
        return http_client()
            .send(HttpRequest::get(url).header("accept", "application/dns-json").within(3s))
            .json();
    } catch (const ErrorChain&) {
        return nullptr;
    }
}

}  // namespace

ServerAddress parse_server_address(std::string_view text) {
    static const RE2 form{R"((?:\[([^\]\s]+)\]|([^:\[\]\s]+))(?::(\d+))?)"};
    static const RE2 bare_v6{R"([\da-fA-F]*:[\da-fA-F]*:[\da-fA-F:.]*)"};
    text = trim(text);
    // Needs two colons, so "::1" is a host as a whole, while "ab:80" goes on to be split. Without
    // this step, IPv6 without brackets would be refused.
    if (RE2::FullMatch(text, bare_v6)) return {std::string{text}};

    std::string bracketed;
    std::string name;
    std::string port;
    const bool matches = RE2::FullMatch(text, form, &bracketed, &name, &port);
    const auto number = parse_number<std::uint16_t>(port);
    // Port 0 is no port that a server listens on.
    if (!matches || (!port.empty() && !number.value_or(0))) {
        throw Refusal{tr("Neplatná adresa serveru", "That isn't a server address")};
    }
    // The form matches one of its two alternatives, so one of these strings is empty.
    return {bracketed + name, number};
}

ServerAddress follow_srv_record(const ServerAddress& address) {
    if (address.port || !is_public_name(address.host)) return address;
    const auto answer = srv_answer(address.host);
    std::map<unsigned, ServerAddress> by_priority;
    for (const auto& record : list_at(answer, "Answer")) {
        // "priority weight port target."
        const auto data = split_words(text_at(record, "data"));
        if (as_integer(json_at(record, "type")) != srv_type || data.size() != 4) continue;
        const auto priority = parse_number<unsigned>(data[0]);
        const ServerAddress target{std::string{without_suffix(data[3], ".")},
                                   parse_number<std::uint16_t>(data[2])};
        // "5 0 25566 mc.example.net." gives port 25566 on mc.example.net. The map sorts by
        // priority, lowest first, emplace keeps the first of equals, and the weight plays no part.
        // A target of "." leaves an empty host and is skipped.
        if (priority && target.port && !target.host.empty()) by_priority.emplace(*priority, target);
    }
    return by_priority.empty() ? address : by_priority.begin()->second;
}

}  // namespace qm::instances
