#include "platform/file_manager.h"

#include "base/error.h"
#include "platform/windows/com.h"

// Needs windows.h before it.
#include <shellapi.h>

namespace qm::platform {

void move_to_recycle_bin(const fs::path& file) {
    // The shell takes a list with wildcards, and deletes for good what is not named in full.
    const auto list = fs::canonical(file).make_preferred().native() + L'\0';
    const Apartment apartment{COINIT_APARTMENTTHREADED};
    SHFILEOPSTRUCTW operation{.wFunc = FO_DELETE,
                              .pFrom = list.c_str(),
                              .fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI};
    const int result = SHFileOperationW(&operation);
    if (result != 0 || operation.fAnyOperationsAborted) fail("SHFileOperation failed ({})", result);
}

void mark_hidden(const fs::path& path) {
    const auto attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

}  // namespace qm::platform
