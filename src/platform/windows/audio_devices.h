#pragma once

#include <mmdeviceapi.h>

#include "platform/audio.h"
#include "platform/windows/com.h"

namespace qm::platform {

/// The device of this name, else the default one, else none. The thread must be in an apartment.
ComPtr<IMMDevice> find_audio_device(AudioFlow flow, const std::string& name);

}  // namespace qm::platform
