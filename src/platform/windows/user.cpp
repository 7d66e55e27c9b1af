/*
 * Finds the security identifier of the user behind a process and builds security attributes that
 * admit that user alone. The constructor looks up its own process, writes the identifier into a
 * descriptor string and has the system convert it. The attributes hold only a raw pointer to the
 * result, so the descriptor is owned beside them.
 */
#include "platform/windows/user.h"

#include <sddl.h>

namespace qm::platform {

std::wstring user_of(DWORD process_id) {
    const Handle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id)};
    HANDLE opened = nullptr;
    if (!process || !OpenProcessToken(process.get(), TOKEN_QUERY, &opened)) return {};
    const Handle token{opened};

    // The system puts the identifier's bytes behind the TOKEN_USER and points Sid at them, so both
    // need one buffer that lives until the conversion to text.
    struct {
        TOKEN_USER user;
        BYTE identifier[SECURITY_MAX_SID_SIZE];
    } answer;
    DWORD size = 0;
    wchar_t* text = nullptr;
    if (!GetTokenInformation(token.get(), TokenUser, &answer, sizeof answer, &size) ||
        !ConvertSidToStringSidW(answer.user.User.Sid, &text)) {
        return {};
    }
    std::wstring user = text;
    LocalFree(text);
    return user;
}

OnlyThisUser::OnlyThisUser() {
    // Nothing inherited from the folder, and one entry that allows this user everything.
    const auto rights = L"D:P(A;;FA;;;" + user_of(GetCurrentProcessId()) + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rights.c_str(), SDDL_REVISION_1,
                                                              &attributes_.lpSecurityDescriptor, nullptr)) {
        fail_with_last_error();
    }
    // The conversion allocates the descriptor for the caller, who has to give it back with
    // LocalFree.
    descriptor_.reset(attributes_.lpSecurityDescriptor);
}

}  // namespace qm::platform
