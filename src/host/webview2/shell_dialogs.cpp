#include "host/webview2/shell_dialogs.h"

#include <commctrl.h>
#include <shobjidl.h>

#include <array>

#include "base/files.h"
#include "base/text.h"
#include "host/launcher_windows.h"
#include "platform/windows/com.h"

namespace qm::host::webview2 {
namespace {

using platform::check;
using platform::ComPtr;
using platform::to_wide;
using Purpose = FileDialog::Purpose;

void set_filters(IFileDialog& picker, const std::vector<FileFilter>& filters) {
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    for (const auto& filter : filters) {
        texts.emplace_back(to_wide(filter.name), to_wide("*." + join(filter.extensions, ";*.")));
    }
    std::vector<COMDLG_FILTERSPEC> types;
    for (const auto& [name, patterns] : texts) types.push_back({name.c_str(), patterns.c_str()});
    check(picker.SetFileTypes(static_cast<UINT>(types.size()), types.data()));

    // With a default, a name that is typed without an extension gets that of the chosen type.
    const auto& extensions = filters.front().extensions;
    if (!extensions.empty() && extensions.front() != "*") {
        check(picker.SetDefaultExtension(to_wide(extensions.front()).c_str()));
    }
}

void propose_path(IFileDialog& picker, const FileDialog& dialog) {
    const auto path = dialog.default_path.lexically_normal();
    const bool is_start_folder = is_folder(path);
    const auto start = is_start_folder ? path : path.parent_path();
    ComPtr<IShellItem> folder;
    if (path.is_absolute() &&
        SUCCEEDED(SHCreateItemFromParsingName(start.c_str(), nullptr, IID_PPV_ARGS(&folder)))) {
        picker.SetFolder(folder.Get());
    }
    if (dialog.purpose == Purpose::Save && !is_start_folder) picker.SetFileName(path.filename().c_str());
}

ComPtr<IFileDialog> make_picker(const FileDialog& dialog) {
    const bool saves = dialog.purpose == Purpose::Save;
    const bool picks_folders = dialog.purpose == Purpose::OpenFolder;
    ComPtr<IFileDialog> picker;
    check(CoCreateInstance(saves ? CLSID_FileSaveDialog : CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&picker)));

    FILEOPENDIALOGOPTIONS options = 0;
    check(picker->GetOptions(&options));
    options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR;
    if (saves) options |= FOS_OVERWRITEPROMPT;
    if (picks_folders) options |= FOS_PICKFOLDERS;
    if (dialog.multiple) options |= FOS_ALLOWMULTISELECT;
    check(picker->SetOptions(options));

    if (!dialog.title.empty()) check(picker->SetTitle(to_wide(dialog.title).c_str()));
    if (!picks_folders && !dialog.filters.empty()) set_filters(*picker.Get(), dialog.filters);
    propose_path(*picker.Get(), dialog);
    return picker;
}

fs::path path_of(const ComPtr<IShellItem>& item) {
    wchar_t* name = nullptr;
    check(item->GetDisplayName(SIGDN_FILESYSPATH, &name));
    return platform::ComMemory<wchar_t>{name}.get();
}

std::vector<fs::path> chosen_paths(const ComPtr<IFileDialog>& picker) {
    ComPtr<IShellItem> item;
    ComPtr<IFileOpenDialog> opener;
    if (FAILED(picker->QueryInterface(IID_PPV_ARGS(&opener)))) {
        check(picker->GetResult(&item));
        return {path_of(item)};
    }
    ComPtr<IShellItemArray> items;
    check(opener->GetResults(&items));
    DWORD count = 0;
    check(items->GetCount(&count));
    std::vector<fs::path> paths;
    for (DWORD index = 0; index < count; ++index) {
        check(items->GetItemAt(index, &item));
        paths.push_back(path_of(item));
    }
    return paths;
}

void show_message_box(HWND owner, const std::string& message, UINT icon) {
    MessageBoxW(owner, to_wide(message).c_str(), to_wide(application_name).c_str(),
                MB_OK | MB_SETFOREGROUND | icon);
}

}  // namespace

std::vector<fs::path> ShellDialogs::choose_files(const FileDialog& dialog) {
    const platform::Apartment apartment{COINIT_APARTMENTTHREADED};
    const auto picker = make_picker(dialog);
    const auto result = picker->Show(active_window());
    if (result == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return {};
    check(result);
    return chosen_paths(picker);
}

void ShellDialogs::show_message(const std::string& message) {
    show_message_box(active_window(), message, MB_ICONINFORMATION);
}

// A message box would name its buttons in the system's language rather than in the launcher's.
bool ShellDialogs::confirm(const std::string& question, const std::string& yes, const std::string& no) {
    const platform::Apartment apartment{COINIT_APARTMENTTHREADED};
    const auto title = to_wide(application_name);
    const auto content = to_wide(question);
    const std::array answers{to_wide(yes), to_wide(no)};
    const TASKDIALOG_BUTTON buttons[] = {{IDYES, answers[0].c_str()}, {IDNO, answers[1].c_str()}};
    const TASKDIALOGCONFIG dialog{.cbSize = sizeof dialog,
                                  .hwndParent = active_window(),
                                  .dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW,
                                  .pszWindowTitle = title.c_str(),
                                  .pszContent = content.c_str(),
                                  .cButtons = std::size(buttons),
                                  .pButtons = buttons};
    int pressed = 0;
    check(TaskDialogIndirect(&dialog, &pressed, nullptr, nullptr));
    return pressed == IDYES;
}

HWND ShellDialogs::active_window() const {
    GUITHREADINFO thread{.cbSize = sizeof thread};
    return GetGUIThreadInfo(window_thread_, &thread) ? thread.hwndActive : nullptr;
}

void show_fatal_message(const std::string& message) {
    show_message_box(nullptr, message, MB_ICONERROR);
}

}  // namespace qm::host::webview2
