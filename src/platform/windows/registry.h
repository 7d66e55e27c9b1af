#pragma once

#include <optional>
#include <string>

#include "platform/windows/win32.h"

namespace qm::platform {

std::optional<std::string> registry_text(HKEY root, const wchar_t* key, const wchar_t* name);
std::optional<DWORD> registry_number(HKEY root, const wchar_t* key, const wchar_t* name);

}  // namespace qm::platform
