#include "base/random.h"
#include "platform/windows/win32.h"
#include "support/home.h"

namespace qm::test {
namespace {

void succeeds(LSTATUS status) {
    if (status != ERROR_SUCCESS) platform::fail_with_code(static_cast<DWORD>(status));
}

HKEY volatile_key(HKEY parent, const wchar_t* name) {
    HKEY key = nullptr;
    succeeds(RegCreateKeyExW(parent, name, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                             nullptr));
    return key;
}

}  // namespace

void use_home_folders(const fs::path& home) {
    // The system reads the known folders from the current user's part of the registry. This process gets a
    // part of its own, which goes when the user's session ends, so that no other program sees the change.
    // Keys below a volatile one must be volatile too, so the system finds all that it opens made already.
    const auto own = L"Software\\QuelmarClientTests\\" + platform::to_wide(random_hex(16));
    const auto replacement = volatile_key(HKEY_CURRENT_USER, own.c_str());
    const auto explorer =
        volatile_key(replacement, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer");
    RegCloseKey(volatile_key(explorer, L"Shell Folders"));
    const auto folders = volatile_key(explorer, L"User Shell Folders");
    const auto folder = home.native();
    for (const auto* name : {L"AppData", L"Local AppData"}) {
        succeeds(RegSetValueExW(folders, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                                static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))));
    }
    RegCloseKey(folders);
    RegCloseKey(explorer);
    succeeds(RegOverridePredefKey(HKEY_CURRENT_USER, replacement));
    RegCloseKey(replacement);
}

}  // namespace qm::test
