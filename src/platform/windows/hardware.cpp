/*
 * Asks the system for the size of the memory, and PowerShell for the names of the processor and
 * the video controllers. One PowerShell run answers for both kinds of names, with a divider line
 * between them to split the output at.
 */
#include "platform/hardware.h"

#include "base/error.h"
#include "base/text.h"
#include "platform/process.h"
#include "platform/windows/win32.h"

namespace qm::platform {
namespace {

constexpr std::string_view divider = "---";

std::string ask_powershell() {
    const auto query = fmt::format(
        "(Get-CimInstance Win32_Processor).Name; '{}'; (Get-CimInstance Win32_VideoController).Name",
        divider);
    try {
        return lossy_utf8(run_program({"powershell", {"-NoProfile", "-Command", query}}, 60s).output);
    } catch (const ErrorChain&) {
        // The names are then left empty, and the probe itself still succeeds.
        return {};
    }
}

}  // namespace

std::optional<std::uint64_t> total_memory_bytes() {
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    if (!GlobalMemoryStatusEx(&status)) return std::nullopt;
    return status.ullTotalPhys;
}

HardwareNames probe_hardware() {
    const auto output = ask_powershell();
    const auto middle = output.find(divider);
    // Without a divider `middle` is npos, so this takes the whole output; empty output gives an
    // empty name and no video controllers.
    HardwareNames names{.cpu = std::string{trim(output.substr(0, middle))}};
    if (middle == std::string::npos) return names;
    for (const auto& line : split_lines(output.substr(middle + divider.size()))) {
        if (!is_blank(line)) names.gpus.emplace_back(trim(line));
    }
    return names;
}

}  // namespace qm::platform
