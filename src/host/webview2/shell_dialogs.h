#pragma once

#include "host/dialogs.h"
#include "platform/windows/win32.h"

namespace qm::host::webview2 {

/// Each dialog runs on the thread that asks for it, so the window thread never enters a dialog's loop. The
/// object must be made on the window thread.
class ShellDialogs final : public Dialogs {
public:
    std::vector<fs::path> choose_files(const FileDialog& dialog) override;
    void show_message(const std::string& message) override;
    bool confirm(const std::string& question, const std::string& yes, const std::string& no) override;

private:
    HWND active_window() const;

    DWORD window_thread_ = GetCurrentThreadId();
};

/// For a failure that leaves the launcher without its pages. Waits until the player has read it.
void show_fatal_message(const std::string& message);

}  // namespace qm::host::webview2
