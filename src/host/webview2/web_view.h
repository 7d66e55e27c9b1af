#pragma once

#include "host/host.h"
#include "host/webview2/interfaces.h"

namespace qm::host::webview2 {

/// The web view that fills a window. The runtime makes it in its own time, and until then the methods do
/// nothing. It is held by a shared pointer because the runtime may answer after the window has gone.
class WebView : public std::enable_shared_from_this<WebView> {
public:
    struct Observer {
        /// The view now lies over the window's other children.
        std::function<void()> on_attached;
        /// The window is left without a page.
        std::function<void(const std::string& reason)> on_failed;
    };

    WebView(Host& host, ComPtr<Environment> environment, HWND window, WindowOptions options,
            Observer observer);
    ~WebView();

    void start();
    /// Takes on the window's size and place, and rests while that is hidden or minimised.
    void follow_window();
    void take_focus();
    void deliver(const std::string& batch);

private:
    template <class Step>
    void attempt(Step step);
    void on_created(HRESULT result, Controller* controller);
    void start_again_soon();
    void attach(Controller* controller);
    void listen();
    void load_page();
    void recover(ProcessFailedEventArgs::Kind failure, const std::string& reason);
    void close();

    Host& host_;
    ComPtr<Environment> environment_;
    HWND window_;
    WindowOptions options_;
    Observer observer_;
    ComPtr<Controller> controller_;
    ComPtr<Core> core_;
    int failed_starts_ = 0;
};

}  // namespace qm::host::webview2
