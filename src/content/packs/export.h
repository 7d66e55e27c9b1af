#pragma once

#include "content/kinds.h"

namespace qm::content {

/// Writes an archive that `import_pack_archive` turns back into the instance: its shared pack, and as
/// overrides its configuration and the content that no service has. Worlds and secrets stay out.
void export_pack_zip(const InstanceId& instance, const fs::path& destination);

}  // namespace qm::content
