#include "platform/windows/restart.h"

#include "base/tasks.h"
#include "base/text.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "platform/system.h"
#include "platform/windows/win32.h"

namespace qm::platform {
namespace {

constexpr auto predecessor_variable = "QM_RESTARTED_FROM";
constexpr DWORD patience_ms = 10'000;

}  // namespace

void restart_program() {
    const auto successor =
        Process::start({.program = executable_path(),
                        .environment = {{predecessor_variable, std::to_string(own_process_id())}}});
    AllowSetForegroundWindow(successor->id());
    end_process(0);
}

void wait_for_predecessor() {
    const auto id = parse_number<DWORD>(environment_variable(predecessor_variable).value_or(""));
    if (!id) return;
    set_environment_variable(predecessor_variable, std::nullopt);
    if (const Handle process{OpenProcess(SYNCHRONIZE, FALSE, *id)})
        WaitForSingleObject(process.get(), patience_ms);
}

}  // namespace qm::platform
