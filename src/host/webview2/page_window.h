#pragma once

#include "host/webview2/frame.h"
#include "host/webview2/web_view.h"

namespace qm::host::webview2 {

class PageWindow final : public Window {
public:
    /// `on_failed` is told why the window has no page, should it come to that.
    PageWindow(Host& host, const ComPtr<Environment>& environment, const WindowOptions& options,
               std::function<void(const std::string&)> on_failed);
    ~PageWindow() override;

    void show() override;
    void show_in_corner(const Corner& corner) override;
    void hide() override;
    void focus() override;
    void minimize() override;
    void unminimize() override;
    void toggle_maximize() override;
    bool is_maximized() const override;
    void start_dragging() override;
    void deliver(const std::string& batch) override;

private:
    HWND handle() const { return native_.handle(); }
    Reply on_message(const Message& message);

    Host& host_;
    WindowOptions options_;
    NativeWindow native_;
    /// An overlay has none.
    std::optional<Frame> frame_;
    std::shared_ptr<WebView> view_;
};

}  // namespace qm::host::webview2
