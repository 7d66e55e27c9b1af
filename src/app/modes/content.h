#pragma once

#include "app/modes.h"

namespace qm::app {

void run_import(const ModeArguments& arguments);
void run_install(const ModeArguments& arguments);
/// Installs a modpack, exports it, imports the export, and removes all three again.
void run_modpack_test(const ModeArguments& arguments);

}  // namespace qm::app
