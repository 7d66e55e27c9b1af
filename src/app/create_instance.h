#pragma once

#include "instances/instance.h"

namespace qm::app {

/// Makes a new instance with the mods of the templates in `packs`, and the performance mods if asked.
instances::Instance create_instance(instances::Instance draft, const std::vector<std::string>& packs,
                                    bool optimize);

}  // namespace qm::app
