#pragma once

#include "health/game_files.h"
#include "support/fixtures.h"

namespace qm::health {

using namespace test;

/// Starts each test with one empty Fabric instance.
class ModdedInstance : public LauncherTest {
protected:
    ModdedInstance() {
        instances::save_instance(instance);
        fs::create_directories(mods);
    }

    /// Writes "<id>-<version>.jar". `more` holds further members of the metadata, as JSON text.
    void add_mod(const std::string& mod, const std::string& version, const std::string& more = "") const {
        auto metadata = parse_json("{" + more + "}");
        metadata.update({{"id", mod}, {"version", version}});
        write_zip(mods / to_path(mod + "-" + version + ".jar"),
                  {{"fabric.mod.json", compact_json(metadata)}});
    }

    Instance instance{.id = "modded", .mc_version = "1.21.4", .loader = "fabric"};
    const InstanceId id = instance.id;
    const fs::path game = instances::game_dir(id);
    const fs::path mods = mods_dir(id);
};

/// One member of each record.
template <class Record>
Texts each(const std::vector<Record>& records, std::string Record::*member) {
    Texts values;
    for (const auto& record : records) values.push_back(record.*member);
    return values;
}

}  // namespace qm::health
