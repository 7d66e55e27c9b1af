#pragma once

#include "content/services/remote_file.h"
#include "content/tracked.h"

namespace qm::content {

/// Puts a project's file in the place of its earlier ones, and records it. These go only once the new file is
/// there and checked, and if they were switched off, so is the new one. When one of them cannot be deleted,
/// the new file is taken back and this throws. Answers the file's name as it lies.
ContentFile place_content(const InstanceId& instance, const ContentFile& file, const RemoteFile& remote,
                          const Tracked& entry);

}  // namespace qm::content
