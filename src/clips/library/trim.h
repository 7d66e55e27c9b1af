#pragma once

#include "clips/library/library.h"
#include "clips/library/trim_plan.h"

namespace qm::clips {

/// Writes the cut beside the clip or in its place, sending "clips-trim-progress" meanwhile. After a failure
/// the clip is as it was, and the page is told only the step that failed: the reasons go to the log.
ClipInfo trim_clip(const TrimReq& request);

}  // namespace qm::clips
