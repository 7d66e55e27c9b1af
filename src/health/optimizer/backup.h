#pragma once

#include "content/profiles.h"
#include "health/game_files.h"

namespace qm::health {

/// "optimize-backups/<time>/": what it takes to undo one run. It is complete from the start and follows the
/// run step by step, so a run that fails half way can be undone too.
class OptimizeBackup {
public:
    /// Saves the option files and the memory setting as they are now.
    explicit OptimizeBackup(const Instance& instance);

    void note_installed(Texts file_names);
    /// Switches the mod off, saving a switched-off file that already has its name.
    void disable(const fs::path& mod);

    static bool exists(const InstanceId& instance);
    /// Undoes the newest run and uses its backup up. After a failure, a second call finishes the work.
    static void restore_newest(const InstanceId& instance);
    /// Every backup of the instance names the mods' new files in place of the old ones, so that an undo finds
    /// them. A backup that cannot be read or written keeps its names, with a warning in the log.
    static void rename_mods(const InstanceId& instance, const content::NewNames& names);

private:
    /// "backup.json".
    struct Record {
        std::optional<std::uint32_t> ram_mb;
        bool had_options = false;
        bool had_sodium = false;
        Texts installed_files;
        /// Without ".disabled".
        Texts disabled_files;

        static void fields(auto& self, auto&& field) {
            field("ramMb", self.ram_mb);
            field("hadOptions", self.had_options, Key::Required);
            field("hadSodium", self.had_sodium, Key::Required);
            field("installedFiles", self.installed_files, Key::Required);
            field("disabledFiles", self.disabled_files, Key::Required);
        }
    };

    void write_record(const fs::path& folder) const;
    static void write(const fs::path& folder, const Record& record);

    Record record_;
    fs::path folder_;
};

}  // namespace qm::health
