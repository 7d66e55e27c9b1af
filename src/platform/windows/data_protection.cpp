#include "platform/data_protection.h"

#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <wincrypt.h>

namespace qm::platform {
namespace {

DATA_BLOB blob_of(std::string& bytes) {
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())};
}

std::string take(const DATA_BLOB& blob) {
    std::string bytes{reinterpret_cast<const char*>(blob.pbData), blob.cbData};
    SecureZeroMemory(blob.pbData, blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

}  // namespace

std::string protect_data(std::string_view plain) {
    std::string bytes{plain};
    auto input = blob_of(bytes);
    DATA_BLOB output{};
    if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        fail_with_last_error();
    }
    return take(output);
}

std::optional<std::string> unprotect_data(std::string_view sealed) {
    std::string bytes{sealed};
    auto input = blob_of(bytes);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return std::nullopt;
    }
    return take(output);
}

}  // namespace qm::platform
