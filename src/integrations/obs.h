#pragma once

#include <string>
#include <vector>

#include "base/json.h"

// OBS, through the WebSocket server built into it (protocol version 5).
namespace qm::integrations {

struct ObsRequest {
    std::string type;
    Json data = Json::object();
};

/// One short connection with the address and password of the settings. Answers the replies as they arrived,
/// also those that refuse.
std::vector<Json> obs_requests(const std::vector<ObsRequest>& requests);

/// Throws OBS's refusal of the request at this place of the batch, with OBS's comment as the reason. The
/// reply is the one that names the request; OBS that names none is taken to answer in order.
void obs_accepted(const std::vector<Json>& replies, std::size_t request);

/// From the top of the list that OBS shows.
std::vector<std::string> obs_scene_names();

}  // namespace qm::integrations
