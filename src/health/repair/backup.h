#pragma once

#include "health/game_files.h"

// "repair-backups/<time>/": the archives of the mods folder and their entries of "content.json".
namespace qm::health {

bool has_repair_backup(const InstanceId& instance);

void back_up_mods(const InstanceId& instance);

/// Puts the mods back as the newest backup has them, and uses that backup up. Answers the names of the mod
/// archives added since that could be neither moved to the trash nor deleted, and so lie beside the old ones.
std::vector<std::string> restore_mods(const InstanceId& instance);

}  // namespace qm::health
