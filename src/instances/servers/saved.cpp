/*
 * Loads and changes the stored list of servers. Loading and each change pass through tidy, which
 * swaps a retired address for the current one and puts pinned servers first, so callers get the
 * same order whatever the file holds.
 */
#include "instances/servers/saved.h"

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "core/data_dir.h"
#include "core/installation.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/logger.h"
#include "instances/servers/address.h"

namespace qm::instances {
namespace {

using Servers = std::vector<Server>;

constexpr Logger logger{"servers"};

Store<Servers> server_store() {
    return Store<Servers>{data_dir() / "servers.json"};
}

bool has_retired_address(const Server& server) {
    const auto& config = installation();
    // Both settings must be filled in; otherwise an empty retired address would match a server
    // with a blank one.
    return !config.retired_game_server.empty() && !config.game_server.empty() &&
           equals_ignoring_case(trim(server.address), config.retired_game_server);
}

void tidy(Servers& servers) {
    for (auto& server : servers) {
        if (has_retired_address(server)) server.address = installation().game_server;
    }
    std::ranges::stable_partition(servers, &Server::pinned);
}

void take_out(Servers& servers, const std::string& id) {
    tidy(servers);
    std::erase_if(servers, [&](const Server& server) { return server.id == id; });
}

}  // namespace

Servers load_servers() {
    auto servers = server_store().load();
    try {
        // The store is updated just when there is something to replace. The loaded copy is tidied
        // below anyway, so a failed write still yields the new address.
        if (std::ranges::any_of(servers, has_retired_address)) server_store().update(tidy);
    } catch (const std::exception& error) {
        logger.warn("could not store a server's new address: {}", error_text(error));
    }
    tidy(servers);
    return servers;
}

Server save_server(Server server) {
    if (is_blank(server.address)) throw Refusal{tr("Zadej adresu serveru", "Enter a server address")};
    // What the ping cannot read could never be joined either; the address is still stored as typed.
    parse_server_address(server.address);
    if (server.id.empty()) server.id = random_uuid();
    server_store().update([&](Servers& servers) {
        // With pinned A and plain B stored, a pinned C goes in last, as A, B, C; the next tidy
        // makes that A, C, B.
        take_out(servers, server.id);
        servers.push_back(server);
    });
    return server;
}

void remove_server(const std::string& id) {
    server_store().update([&](Servers& servers) { take_out(servers, id); });
}

}  // namespace qm::instances
