#include "app/create_instance.h"

#include "content/install.h"
#include "content/not_installed.h"
#include "content/or_empty.h"
#include "core/instance_work.h"
#include "health/compat/fixer.h"
#include "health/optimizer/performance_mods.h"
#include "instances/store.h"
#include "instances/templates.h"

namespace qm::app {

using instances::Instance;

namespace {

constexpr Logger logger{"quelmar_client_lib::instances"};

}  // namespace

Instance create_instance(Instance draft, const std::vector<std::string>& packs, bool optimize) {
    // Even an empty one: made while the data moves, it would stay behind in the old folder.
    InstanceWork work{content::mod_install_work};
    if (packs.empty() && !optimize) return instances::init_instance(std::move(draft), &work);

    draft.template_name = packs.empty() ? "fps" : packs.front();
    const auto instance = instances::init_instance(std::move(draft), &work);
    const ProgressTask progress{instance.id};
    const auto performance = optimize ? health::performance_mod_slugs(instance.loader) : health::Texts{};
    // Templates name mods for many game versions: what does not exist for this one is simply left out.
    content::NotInstalled failed{logger};
    const auto mods = instances::template_mod_slugs(packs, instance.loader, performance);
    failed.note_failed(instance, content::install_mod_slugs(instance.id, mods));
    const auto shaders = instances::template_shader_slugs(packs, instance.loader);
    failed.note_failed(instance,
                       content::install_mod_slugs(instance.id, shaders, content::ContentKind::Shader));
    content::or_empty([&] { return health::fix_mod_compat(instance.id); });
    failed.tell(instance);
    return instance;
}

}  // namespace qm::app
