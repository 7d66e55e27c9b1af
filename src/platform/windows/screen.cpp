#include "platform/screen.h"

#include <dxgi.h>

#include <array>

#include "base/error.h"
#include "platform/windows/com.h"

// The system exports this, but only its kit for driver writers declares it.
extern "C" LONG WINAPI D3DKMTSetProcessSchedulingPriorityClass(HANDLE process, int priority_class);

namespace qm::platform {
namespace {

ScreenArea area_of(const RECT& rectangle) {
    return {rectangle.left, rectangle.top, rectangle.right, rectangle.bottom};
}

std::string title_of(HWND window) {
    // Unlike GetWindowTextW, this never waits for the thread of one of our own windows.
    std::array<wchar_t, 256> title{};
    InternalGetWindowText(window, title.data(), title.size());
    return from_wide(title.data());
}

std::string program_of(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    const Handle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)};
    std::array<wchar_t, 1024> path;
    DWORD length = path.size();
    if (!process || !QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return {};
    return from_wide({path.data(), length});
}

std::optional<ScreenArea> work_area_of(HWND window) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) return std::nullopt;
    return area_of(monitor.rcWork);
}

}  // namespace

std::vector<Monitor> monitors() {
    ComPtr<IDXGIFactory1> factory;
    ComPtr<IDXGIAdapter1> adapter;
    if (FAILED(CreateDXGIFactory1(IID_PPV_ARGS(&factory))) || FAILED(factory->EnumAdapters1(0, &adapter)))
        fail("the monitors cannot be listed");

    std::vector<Monitor> found;
    ComPtr<IDXGIOutput> output;
    for (UINT index = 0; SUCCEEDED(adapter->EnumOutputs(index, &output)); ++index) {
        DXGI_OUTPUT_DESC description{};
        if (FAILED(output->GetDesc(&description))) continue;
        found.push_back({index, from_wide(description.DeviceName), area_of(description.DesktopCoordinates)});
    }
    return found;
}

ForegroundWindow foreground_window() {
    const auto window = GetForegroundWindow();
    return {title_of(window), program_of(window), work_area_of(window)};
}

std::optional<std::string> capture_display() {
    return "";
}

void lower_gpu_priority(std::uint32_t process_id) {
    constexpr int below_normal = 1;
    const Handle process{OpenProcess(PROCESS_SET_INFORMATION | PROCESS_QUERY_INFORMATION, FALSE, process_id)};
    if (process) D3DKMTSetProcessSchedulingPriorityClass(process.get(), below_normal);
}

}  // namespace qm::platform
