// Makes this file the one that holds the values of the property keys.
#define INITGUID
#include "platform/windows/audio_devices.h"

#include <functiondiscoverykeys_devpkey.h>
#include <mmsystem.h>

#include "base/error.h"

namespace qm::platform {
namespace {

EDataFlow data_flow(AudioFlow flow) {
    return flow == AudioFlow::Output ? eRender : eCapture;
}

ComPtr<IMMDeviceEnumerator> device_enumerator() {
    ComPtr<IMMDeviceEnumerator> enumerator;
    CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&enumerator));
    return enumerator;
}

/// Nothing when the system cannot list them.
std::optional<std::vector<ComPtr<IMMDevice>>> active_devices(AudioFlow flow) {
    const auto enumerator = device_enumerator();
    ComPtr<IMMDeviceCollection> collection;
    if (!enumerator ||
        FAILED(enumerator->EnumAudioEndpoints(data_flow(flow), DEVICE_STATE_ACTIVE, &collection))) {
        return std::nullopt;
    }
    std::vector<ComPtr<IMMDevice>> devices;
    ComPtr<IMMDevice> device;
    for (UINT index = 0; SUCCEEDED(collection->Item(index, &device)); ++index) devices.push_back(device);
    return devices;
}

ComPtr<IMMDevice> default_device(AudioFlow flow) {
    ComPtr<IMMDevice> device;
    if (const auto enumerator = device_enumerator())
        enumerator->GetDefaultAudioEndpoint(data_flow(flow), eConsole, &device);
    return device;
}

std::optional<std::string> name_of(const ComPtr<IMMDevice>& device) {
    ComPtr<IPropertyStore> properties;
    PROPVARIANT value{};
    if (!device || FAILED(device->OpenPropertyStore(STGM_READ, &properties)) ||
        FAILED(properties->GetValue(PKEY_Device_FriendlyName, &value))) {
        return std::nullopt;
    }
    std::optional<std::string> name;
    if (value.vt == VT_LPWSTR) name = from_wide(value.pwszVal);
    PropVariantClear(&value);
    return name;
}

}  // namespace

ComPtr<IMMDevice> find_audio_device(AudioFlow flow, const std::string& name) {
    for (const auto& device : active_devices(flow).value_or(std::vector<ComPtr<IMMDevice>>{})) {
        if (name_of(device) == name) return device;
    }
    return default_device(flow);
}

std::vector<std::string> audio_device_names(AudioFlow flow) {
    const Apartment apartment{COINIT_MULTITHREADED};
    const auto devices = active_devices(flow);
    if (!devices) fail("the sound devices cannot be listed");
    std::vector<std::string> names;
    for (const auto& device : *devices) {
        if (auto name = name_of(device)) names.push_back(std::move(*name));
    }
    return names;
}

std::optional<std::string> default_device_name(AudioFlow flow) {
    const Apartment apartment{COINIT_MULTITHREADED};
    return name_of(default_device(flow));
}

void play_sound(std::string_view wave) {
    PlaySoundW(reinterpret_cast<const wchar_t*>(wave.data()), nullptr,
               SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace qm::platform
