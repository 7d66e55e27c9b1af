#include "platform/folders.h"

#include <shlobj.h>

#include "base/files.h"
#include "platform/system.h"
#include "platform/windows/com.h"

namespace qm::platform {
namespace {

std::optional<fs::path> known_folder(const KNOWNFOLDERID& id) {
    wchar_t* path = nullptr;
    const auto result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
    const ComMemory<wchar_t> owned{path};
    if (FAILED(result)) return std::nullopt;
    return path;
}

/// The system sets the variable to the known folder. Whoever starts the program may point it elsewhere.
std::optional<fs::path> movable_folder(const std::string& variable, const KNOWNFOLDERID& id) {
    const auto folder = to_path(environment_variable(variable).value_or(""));
    return folder.is_absolute() ? folder : known_folder(id);
}

}  // namespace

// Not from APPDATA and LOCALAPPDATA: whatever starts the program may have set them to anything.
std::optional<fs::path> roaming_data_folder() {
    return known_folder(FOLDERID_RoamingAppData);
}

std::optional<fs::path> local_data_folder() {
    return known_folder(FOLDERID_LocalAppData);
}

std::optional<fs::path> videos_folder() {
    return known_folder(FOLDERID_Videos);
}

std::optional<fs::path> profile_folder() {
    return movable_folder("USERPROFILE", FOLDERID_Profile);
}

std::vector<fs::path> spare_drives() {
    std::vector<fs::path> roots{"D:\\", "E:\\", "F:\\", "G:\\", "H:\\"};
    std::erase_if(roots, std::not_fn(path_exists));
    return roots;
}

}  // namespace qm::platform
