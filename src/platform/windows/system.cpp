#include "platform/system.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/windows/restart.h"
#include "platform/windows/win32.h"

// Needs windows.h before it.
#include <shellapi.h>

namespace qm::platform {
namespace {

std::vector<std::string> own_arguments() {
    int count = 0;
    wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int index = 0; index < count; ++index) arguments.push_back(from_wide(words[index]));
    LocalFree(words);
    return arguments;
}

/// A window program has no console. What the caller has not sent to a file or a pipe goes to the caller's.
void print_to_calling_console() {
    std::vector<std::FILE*> unredirected;
    for (const auto& [stream, number] : {std::pair{stdout, STD_OUTPUT_HANDLE}, {stderr, STD_ERROR_HANDLE}}) {
        const auto type = GetFileType(GetStdHandle(number));
        if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) unredirected.push_back(stream);
    }
    if (unredirected.empty() || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    SetConsoleOutputCP(CP_UTF8);
    for (auto* stream : unredirected) {
        // Without a buffer, the bytes of one letter would arrive one by one.
        if (std::freopen("CONOUT$", "w", stream)) std::setvbuf(stream, nullptr, _IOFBF, 4096);
    }
}

}  // namespace

System current_system() {
    return System::Windows;
}

std::vector<std::string> start_process(int /*argc*/, char** /*argv*/) {
    // An empty card reader is a missing drive, not a message box.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    // No stream rewrites line ends, not even those that the standard library opens to copy a file.
    _fmode = _O_BINARY;
    for (auto* stream : {stdin, stdout, stderr}) {
        if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
    }
    wait_for_predecessor();

    auto arguments = own_arguments();
    // A plain start stays clear of the console: closing that would end the launcher with it.
    if (arguments.size() > 1) print_to_calling_console();
    return arguments;
}

fs::path executable_path() {
    return filled_text([](wchar_t* text, DWORD size) { return GetModuleFileNameW(nullptr, text, size); });
}

std::uint32_t own_process_id() {
    return GetCurrentProcessId();
}

std::optional<std::string> environment_variable(const std::string& name) {
    const auto wide_name = to_wide(name);
    const auto read = [&](wchar_t* text, DWORD size) {
        return GetEnvironmentVariableW(wide_name.c_str(), text, size);
    };
    if (read(nullptr, 0) == 0) return std::nullopt;
    return from_wide(filled_text(read));
}

void set_environment_variable(const std::string& name, const std::optional<std::string>& value) {
    SetEnvironmentVariableW(to_wide(name).c_str(), value ? to_wide(*value).c_str() : nullptr);
}

void name_this_thread(const std::string& name) {
    // Looked up, since the headers of the cross compiler do not declare it.
    using Describe = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    static const auto describe = reinterpret_cast<Describe>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription")));
    if (describe) describe(GetCurrentThread(), to_wide(name).c_str());
}

}  // namespace qm::platform
