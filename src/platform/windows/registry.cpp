#include "platform/windows/registry.h"

namespace qm::platform {

std::optional<std::string> registry_text(HKEY root, const wchar_t* key, const wchar_t* name) {
    DWORD size = 0;
    const auto read = [&](wchar_t* text) {
        return RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, text, &size) == ERROR_SUCCESS;
    };
    if (!read(nullptr)) return std::nullopt;
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    if (!read(text.data())) return std::nullopt;
    return from_wide(text.c_str());
}

std::optional<DWORD> registry_number(HKEY root, const wchar_t* key, const wchar_t* name) {
    DWORD number = 0;
    DWORD size = sizeof number;
    if (RegGetValueW(root, key, name, RRF_RT_REG_DWORD, nullptr, &number, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return number;
}

}  // namespace qm::platform
