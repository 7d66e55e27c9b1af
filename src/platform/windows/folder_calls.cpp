// Like file_calls.cpp, for the calls with which the standard library lists a folder.

#include <dirent.h>

#include <algorithm>
#include <memory>

#include "base/paths.h"
#include "platform/windows/long_path.h"
#include "platform/windows/win32.h"

namespace qm::platform {

// What the caller holds as an open folder: the search, the entry it found last and the copy handed
// out. An invalid `search` stands for a folder with nothing in it, not for a failure.
struct Listing {
    HANDLE search = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW found{};
    /// Beginning the search has found the first entry already.
    bool has_unread_entry = false;
    _wdirent entry{};
};

// Looks at the attributes first, so that a missing folder and a path that is no folder each get
// their own errno.
extern "C" Listing* __wrap__wopendir(const wchar_t* folder) {
    const auto attributes = GetFileAttributesW(LongPath{folder});
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // Reading a file's attributes succeeds and leaves no error behind, so one is set here; it
        // becomes ENOTDIR.
        if (attributes != INVALID_FILE_ATTRIBUTES) SetLastError(ERROR_DIRECTORY);
        set_errno_from_last_error();
        return nullptr;
    }
    auto listing = std::make_unique<Listing>();
    listing->search = FindFirstFileExW(LongPath{fs::path{folder} / "*"}, FindExInfoBasic, &listing->found,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    listing->has_unread_entry = listing->search != INVALID_HANDLE_VALUE;
    // The root of an empty drive does not even have "." in it.
    if (listing->has_unread_entry || GetLastError() == ERROR_FILE_NOT_FOUND) return listing.release();
    set_errno_from_last_error();
    return nullptr;
}

extern "C" _wdirent* __wrap__wreaddir(Listing* listing) {
    if (listing->search == INVALID_HANDLE_VALUE) return nullptr;
    // The first read only clears the flag and uses what opening found; later ones move the search
    // on. At the end errno stays as it was, which lets a caller tell the end from a failure.
    if (!std::exchange(listing->has_unread_entry, false) &&
        !FindNextFileW(listing->search, &listing->found)) {
        if (GetLastError() != ERROR_NO_MORE_FILES) set_errno_from_last_error();
        return nullptr;
    }
    std::ranges::copy(listing->found.cFileName, listing->entry.d_name);
    // This points into the listing, so the next read overwrites it and closing frees it.
    return &listing->entry;
}

extern "C" int __wrap__wclosedir(Listing* listing) {
    if (listing->search != INVALID_HANDLE_VALUE) FindClose(listing->search);
    delete listing;
    return 0;
}

}  // namespace qm::platform
