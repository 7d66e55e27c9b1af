#include "host/system_host.h"
#include "host/webview2/notification_icon.h"
#include "host/webview2/page_window.h"
#include "host/webview2/registered_hotkey.h"
#include "host/webview2/runtime.h"
#include "host/webview2/shell_dialogs.h"
#include "host/webview2/work_queue.h"

namespace qm::host {
namespace webview2 {
namespace {

// In both languages, since a player who never got a window has never chosen one.

constexpr auto missing_runtime_message =
    "Quelmar Client potřebuje Microsoft Edge WebView2 Runtime. Nainstaluj ho z adresy níže a spusť launcher "
    "znovu.\n\n"
    "Quelmar Client needs the Microsoft Edge WebView2 Runtime. Install it from the address below and "
    "start the launcher again.\n\n"
    "https://developer.microsoft.com/microsoft-edge/webview2";

constexpr auto failed_runtime_message =
    "Okno launcheru nejde otevřít. Zkus opravit nebo přeinstalovat Microsoft Edge WebView2 Runtime.\n\n"
    "The launcher's window cannot be opened. Try repairing or reinstalling the Microsoft Edge WebView2 "
    "Runtime.\n\n";

class WebView2Host final : public Host {
public:
    void post(std::function<void()> work) override { work_.post(std::move(work)); }
    Dialogs& dialogs() override { return dialogs_; }

    void show_tray(Tray tray) override {
        if (!tray_icon_) tray_icon_.emplace();
        tray_icon_->show(std::move(tray));
    }

    void set_hotkey(std::optional<Hotkey> hotkey) override {
        hotkey_.reset();
        if (hotkey) hotkey_.emplace(std::move(*hotkey));
    }

private:
    void run_loop() override {
        while (dispatch_next_message()) {
        }
        work_.stop();
        hotkey_.reset();
        // The process ends without destructors, and the taskbar would keep the icon until it is pointed at.
        tray_icon_.reset();
    }

    void stop_loop() override { PostQuitMessage(0); }

    std::unique_ptr<Window> make_window(const WindowOptions& options) override {
        const auto on_failed = [this, label = options.label](const std::string& reason) {
            give_up_window(label, reason);
        };
        try {
            return std::make_unique<PageWindow>(*this, environment_, options, on_failed);
        } catch (const std::exception& error) {
            on_failed(error_text(error));
            throw;
        }
    }

    /// The launcher can do without any window but its own.
    void give_up_window(const std::string& label, const std::string& reason) {
        spawn([this, label, reason] {
            if (label == main_label) {
                show_fatal_message(failed_runtime_message + reason);
                end();
            } else {
                close_requested(label);
            }
            fail("the window \"{}\" has no web view: {}", label, reason);
        });
    }

    platform::Apartment apartment_{COINIT_APARTMENTTHREADED};
    ComPtr<Environment> environment_ = create_environment();
    WorkQueue work_;
    ShellDialogs dialogs_;
    std::optional<NotificationIcon> tray_icon_;
    std::optional<RegisteredHotkey> hotkey_;
};

}  // namespace
}  // namespace webview2

std::unique_ptr<Host> make_system_host() {
    try {
        return std::make_unique<webview2::WebView2Host>();
    } catch (const webview2::MissingRuntime&) {
        webview2::show_fatal_message(webview2::missing_runtime_message);
        throw;
    } catch (const std::exception& error) {
        webview2::show_fatal_message(webview2::failed_runtime_message + error_text(error));
        throw;
    }
}

}  // namespace qm::host
