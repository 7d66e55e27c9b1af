/*
 * Learns from a file in the local data folder where Tessarin's pipe is and which process serves
 * it, and starts the program from the same folder. A missing file, broken JSON and an absent path
 * all lead to the same answer, that nothing is announced.
 */
#include "integrations/tessarin/installed.h"

#include "base/error.h"
#include "base/files.h"
#include "base/json.h"
#include "core/language.h"
#include "platform/folders.h"
#include "platform/local_pipe.h"
#include "platform/process.h"
#include "platform/system.h"

namespace qm::integrations {

std::optional<TessarinDiscovery> read_tessarin_discovery() {
    const auto folder = platform::local_data_folder();
    if (!folder) return std::nullopt;
    const auto text = try_read_file(*folder / "Tessarin" / "api" / "discovery.json");
    const auto announced = try_parse_json(text.value_or("")).value_or(Json());
    const auto path = as_text(json_at(announced, "path"));
    if (!path) return std::nullopt;
    return TessarinDiscovery{*path, as_unsigned(json_at(announced, "pid")).value_or(0)};
}

bool is_tessarin_available() {
    const auto discovery = read_tessarin_discovery();
    // The cast below would cut a larger number down: 4294967301 would become 5, the id of some
    // other process.
    if (!discovery || !std::in_range<std::uint32_t>(discovery->pid)) return false;
    return discovery->pid == 0 || platform::is_process_alive(static_cast<std::uint32_t>(discovery->pid));
}

void open_music_app() {
    const auto folder = platform::local_data_folder();
    if (!folder) fail("no local app data");
    // The first folder that holds a program of the same name wins.
    for (const auto* name : {"Tessarin", "tessarin", "vornik"}) {
        const auto program = *folder / name / to_path(program_name(name, platform::current_system()));
        if (!is_file(program)) continue;
        platform::Process::start({.program = program});
        return;
    }
    throw ErrorChain{tr("Tessarin není nainstalovaný", "Tessarin isn't installed")};
}

}  // namespace qm::integrations
