#include "app/create_instance.h"

#include "content/install.h"
#include "content/or_empty.h"
#include "health/compat/fixer.h"
#include "health/optimizer/performance_mods.h"
#include "instances/store.h"
#include "instances/templates.h"

namespace qm::app {

using instances::Instance;

Instance create_instance(Instance draft, const std::vector<std::string>& packs, bool optimize) {
    if (packs.empty() && !optimize) return instances::init_instance(std::move(draft));

    draft.template_name = packs.empty() ? "fps" : packs.front();
    const auto instance = instances::init_instance(std::move(draft));
    const ProgressTask progress{instance.id};
    const auto performance = optimize ? health::performance_mod_slugs(instance.loader) : health::Texts{};
    // What does not exist for this game version is simply left out.
    content::install_mod_slugs(instance.id,
                               instances::template_mod_slugs(packs, instance.loader, performance));
    content::install_mod_slugs(instance.id, instances::template_shader_slugs(packs, instance.loader),
                               content::ContentKind::Shader);
    content::or_empty([&] { return health::fix_mod_compat(instance.id); });
    return instance;
}

}  // namespace qm::app
