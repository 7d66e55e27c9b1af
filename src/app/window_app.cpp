#include "app/window_app.h"

#include "app/commands/areas.h"
#include "app/debug_form.h"
#include "app/recovery.h"
#include "clips/clips.h"
#include "clips/save.h"
#include "core/data_dir.h"
#include "core/logger.h"
#include "core/product.h"
#include "game/running_games.h"
#include "host/launcher_windows.h"
#include "integrations/bridge_server.h"
#include "integrations/tessarin/session.h"
#include "launch/launcher_window.h"
#include "platform/single_instance.h"
#include "platform/system.h"
#include "social/sign_in.h"

namespace qm::app {
namespace {

/// On the window thread, once the launcher window exists. No failure in here may keep that window from
/// opening.
void run_setup(host::Host& host) {
    host::set_host_handle(host);
    root_logger.debug("window ready, resources in {}",
                      debug_form(to_text(platform::executable_path().parent_path())));
    try {
        clips::init_clips(host);
    } catch (const std::exception& error) {
        root_logger.warn("clips init failed: {}", error_text(error));
    }
    integrations::start_bridge();
    integrations::start_tessarin();
    social::social_login_at_startup();

    std::error_code reported_on_first_use;
    fs::create_directories(data_dir() / "instances", reported_on_first_use);
}

/// After the windows have gone.
void run_shutdown() {
    // A setting that was changed just before closing may still be on its way to the disk.
    all_commands().wait_for_serial_commands();
    clips::shut_down_clips();
}

void on_second_instance(const std::vector<std::string>& arguments) {
    if (std::ranges::count(arguments, "--save-clip") > 0) {
        clips::clips_save(clips::AskedFrom::Outside);
    } else {
        host::show_main_window();
    }
}

/// Answers whether the window is to go.
bool on_close_requested(host::Host& host, const std::string& label) {
    if (label != host::main_label) return true;
    if (launch::works_beside_game() && !game::running_games().empty()) {
        host::hide_main_window();
        return false;
    }
    host.end();
    return true;
}

void on_page_call(host::PageCall call) {
    auto& commands = all_commands();
    if (call.command.starts_with("host:") && !commands.contains(call.command)) {
        call.reject(fmt::format("Command {} not allowed by ACL", call.command));
        return;
    }
    commands.dispatch({std::move(call.command), std::move(call.args), {std::move(call.window)}},
                      [resolve = std::move(call.resolve), reject = std::move(call.reject)](
                          CommandResult result) { (result.ok ? resolve : reject)(std::move(result.text)); });
}

void listen_for_second_starts(host::Host& host, platform::SingleInstance& instance) {
    spawn([&host, &instance] {
        while (true) host.post([arguments = instance.next_start()] { on_second_instance(arguments); });
    });
}

}  // namespace

void run_window_app(const std::vector<std::string>& arguments, host::HostFactory make_host) {
    const auto instance = platform::SingleInstance::claim(to_text(settings_dir()), arguments);
    if (!instance) end_process(0);
    recover_interrupted_work();

    const auto host = make_host();
    const auto ending = host->run({
        .on_ready =
            [&] {
                host::open_main_window(*host);
                run_setup(*host);
                listen_for_second_starts(*host, *instance);
            },
        .on_call = on_page_call,
        .on_close_requested = [&](const std::string& label) { return on_close_requested(*host, label); },
        .on_page_ended =
            [](const std::string& label, std::string_view reason) {
                root_logger.warn("the page of window {} ended: {}; loading it again", label, reason);
            },
    });

    run_shutdown();
    if (ending == host::Ending::Restart) platform::restart_program();
    // From here, because tasks that are still running use the host.
    end_process(0);
}

}  // namespace qm::app
