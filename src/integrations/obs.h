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

/// From the top of the list that OBS shows.
std::vector<std::string> obs_scene_names();

}  // namespace qm::integrations
