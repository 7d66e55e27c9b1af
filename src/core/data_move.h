#pragma once

#include <string>

#include "core/instance_work.h"
#include "core/settings.h"

namespace qm {

/// Copies the data directory to `destination`, records that in the settings, and only then removes the
/// originals. After a failure, the old folder and the settings are as they were. A refusal names an
/// instance by `name_of`.
void move_data_dir(const std::string& destination, const InstanceNames& name_of);

/// Removes the copies of a move that a killed launcher had not recorded yet, or the originals of one that it
/// had.
void settle_interrupted_move();

/// Saves the whole record as a page sends it. A page's copy can be older than a move, so it never changes the
/// data directory during one, nor back to the folder that was just emptied.
void save_settings_from_page(Settings settings);

}  // namespace qm
