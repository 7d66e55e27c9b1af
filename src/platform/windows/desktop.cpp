#include "platform/desktop.h"

#include "base/error.h"
#include "platform/windows/com.h"

// Needs windows.h before it.
#include <shellapi.h>

namespace qm::platform {
namespace {

void open_with_shell(const std::wstring& target, const std::wstring& parameters = {}) {
    const Apartment apartment{COINIT_APARTMENTTHREADED};
    SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                              .fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI,
                              .lpFile = target.c_str(),
                              .lpParameters = parameters.empty() ? nullptr : parameters.c_str(),
                              .nShow = SW_SHOWNORMAL};
    if (!ShellExecuteExW(&request)) fail_with_last_error();
}

}  // namespace

void open_url(const std::string& url) {
    with_context("cannot open " + url, [&] { open_with_shell(to_wide(url)); });
}

void open_path(const fs::path& path) {
    with_context("cannot open " + to_text(path), [&] {
        // Without a closing separator the shell would take "mods.exe" for a folder named "mods".
        const auto item = fs::canonical(path).make_preferred();
        open_with_shell(fs::is_directory(item) ? item / "" : item);
    });
}

void reveal_path(const fs::path& path) {
    with_context("cannot show " + to_text(path), [&] {
        // Only an existing item resolves, and the name of one cannot hold a quote.
        const auto item = fs::canonical(path).make_preferred();
        const fs::path windows = filled_text(GetWindowsDirectoryW);
        open_with_shell(windows / "explorer.exe", L"/select,\"" + item.native() + L'"');
    });
}

}  // namespace qm::platform
