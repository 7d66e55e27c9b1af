#pragma once

#include <string>

namespace qm::clips {

/// The two rising tones of a saved clip, as a WAVE file that lives as long as the process.
const std::string& clip_chime_wav();

}  // namespace qm::clips
