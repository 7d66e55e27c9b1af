#include "app/create_instance.h"

#include "core/events.h"
#include "instances/store.h"

namespace qm::app {

using instances::Instance;

Instance create_instance(Instance draft, const std::vector<std::string>& packs, bool optimize) {
    if (packs.empty() && !optimize) return instances::init_instance(std::move(draft));

    draft.template_name = packs.empty() ? "fps" : packs.front();
    const auto instance = instances::init_instance(std::move(draft));
    const ProgressTask progress{instance.id};
    return instance;
}

}  // namespace qm::app
