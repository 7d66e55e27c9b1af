#pragma once

#include <memory>
#include <string>

#include "platform/windows/win32.h"

namespace qm::platform {

/// The security identifier of the user who runs a process; empty when the process does not tell.
std::wstring user_of(DWORD process_id);

/// Security attributes for a new file or pipe that only this user can open.
class OnlyThisUser {
public:
    OnlyThisUser();
    SECURITY_ATTRIBUTES* attributes() { return &attributes_; }

private:
    SECURITY_ATTRIBUTES attributes_{.nLength = sizeof attributes_};
    std::unique_ptr<void, decltype(&LocalFree)> descriptor_{nullptr, LocalFree};
};

}  // namespace qm::platform
