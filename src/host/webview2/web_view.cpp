#include "host/webview2/web_view.h"

#include <thread>

#include "base/error.h"
#include "host/webview2/embedded_pages.h"
#include "host/webview2/page_messages.h"

namespace qm::host::webview2 {
namespace {

using platform::to_wide;

constexpr int start_attempts = 5;
constexpr std::chrono::milliseconds pause_between_starts{500};

void set_background(Controller& controller, bool see_through) {
    constexpr Color opaque{255, window_background >> 16, (window_background >> 8) & 0xFF,
                           window_background & 0xFF};
    if (const auto newer = query<Controller2>(&controller)) {
        newer->put_default_background_color(see_through ? Color{} : opaque);
    }
}

void drop_browser_habits(const ComPtr<Settings>& settings) {
    settings->put_is_status_bar_enabled(FALSE);
    settings->put_are_dev_tools_enabled(FALSE);
    settings->put_are_host_objects_allowed(FALSE);
    settings->put_is_zoom_control_enabled(FALSE);
    if (const auto newer = query<Settings3>(settings.Get())) {
        newer->put_are_browser_accelerator_keys_enabled(FALSE);
    }
}

std::string_view reason_text(ProcessFailedEventArgs2::Reason reason) {
    using enum ProcessFailedEventArgs2::Reason;
    switch (reason) {
        case Crashed: return "crashed";
        case OutOfMemory: return "over its memory limit";
        case Terminated: return "ended from outside";
        case Unresponsive: return "stopped answering";
        case LaunchFailed: return "could not start";
        case Unexpected: break;
    }
    return "ended unexpectedly";
}

/// Why the process ended, as far as the runtime tells.
std::string failure_reason(ProcessFailedEventArgs& failure) {
    std::string reason = "ended";
    try {
        if (const auto detailed = query<ProcessFailedEventArgs2>(&failure))
            reason = reason_text(detailed->reason());
        if (failure.process_failed_kind() == ProcessFailedEventArgs::Kind::BrowserExited)
            reason = "browser process " + reason;
    } catch (const std::exception&) {
        // The page is loaded again all the same.
    }
    return reason;
}

}  // namespace

WebView::WebView(Host& host, ComPtr<Environment> environment, HWND window, WindowOptions options,
                 Observer observer)
    : host_{host},
      environment_{std::move(environment)},
      window_{window},
      options_{std::move(options)},
      observer_{std::move(observer)} {}

WebView::~WebView() {
    close();
}

template <class Step>
void WebView::attempt(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        observer_.on_failed(error_text(error));
    }
}

void WebView::start() {
    const auto created = [weak = weak_from_this()](HRESULT result, Controller* controller) {
        if (const auto self = weak.lock()) {
            self->attempt([&] { self->on_created(result, controller); });
        } else if (controller) {
            controller->close();
        }
    };
    attempt([&] { environment_->create_controller(window_, created); });
}

void WebView::follow_window() {
    if (!controller_) return;
    const bool is_minimised = IsIconic(window_);
    controller_->put_is_visible(IsWindowVisible(window_) && !is_minimised);
    // A minimised window has no size, and the page is not to lay itself out for that.
    if (is_minimised) return;
    RECT inner{};
    GetClientRect(window_, &inner);
    controller_->put_bounds(inner);
    controller_->notify_parent_window_position_changed();
}

void WebView::take_focus() {
    if (controller_) controller_->move_focus(Controller::FocusReason::Programmatic);
}

void WebView::deliver(const std::string& batch) {
    if (core_) core_->post_web_message_as_string(to_wide(batch).c_str());
}

// Making a view can fail for a moment, as when the browser process of the launcher's last run is just ending.
void WebView::on_created(HRESULT result, Controller* controller) {
    if (FAILED(result) && ++failed_starts_ < start_attempts) return start_again_soon();
    check(controller || FAILED(result) ? result : E_POINTER);
    failed_starts_ = 0;
    attach(controller);
}

void WebView::start_again_soon() {
    spawn([&host = host_, weak = weak_from_this()] {
        std::this_thread::sleep_for(pause_between_starts);
        host.post([weak] {
            if (const auto self = weak.lock()) self->start();
        });
    });
}

void WebView::attach(Controller* controller) {
    controller_ = controller;
    core_ = controller->core();
    set_background(*controller, options_.is_overlay);
    drop_browser_habits(core_->settings());
    keep_to_embedded_pages(*core_.Get(), environment_);
    listen();
    load_page();

    follow_window();
    if (GetFocus() == window_) take_focus();
    observer_.on_attached();
}

void WebView::listen() {
    core_->add_web_message_received([&host = host_, label = options_.label](auto& message) {
        if (is_embedded_page(message.source())) report_page_message(host, label, message);
    });
    core_->add_process_failed([&host = host_, weak = weak_from_this()](ProcessFailedEventArgs& failure) {
        // Later, because a view is not to be replaced from inside its own event.
        host.post([weak, kind = failure.process_failed_kind(), reason = failure_reason(failure)] {
            if (const auto self = weak.lock()) self->recover(kind, reason);
        });
    });
}

// The script is only sure to run in a page that is opened after the runtime has confirmed it.
void WebView::load_page() {
    const auto script_added = [weak = weak_from_this()](HRESULT result, LPCWSTR /*id*/) {
        const auto self = weak.lock();
        if (!self || !self->core_) return;
        self->attempt([&] {
            check(result);
            self->core_->navigate((to_wide(page_address) + to_wide(self->options_.page)).c_str());
        });
    };
    core_->add_script_to_execute_on_document_created(to_wide(script_for_pages()).c_str(), script_added);
}

// Without its page a frameless window could not even be closed. From the end of any other of its processes
// the runtime recovers by itself.
void WebView::recover(ProcessFailedEventArgs::Kind failure, const std::string& reason) {
    if (!core_) return;
    if (failure == ProcessFailedEventArgs::Kind::RendererExited) {
        host_.page_ended(options_.label, reason);
        core_->reload();
    } else if (failure == ProcessFailedEventArgs::Kind::BrowserExited) {
        host_.page_ended(options_.label, reason);
        close();
        start();
    }
}

void WebView::close() {
    // Closing sends messages to the window, which must find no view by then.
    const auto controller = controller_;
    controller_.Reset();
    core_.Reset();
    if (controller) controller->close();
}

}  // namespace qm::host::webview2
