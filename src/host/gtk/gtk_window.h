#pragma once

#include "base/pinned.h"
#include "host/gtk/web_engine.h"
#include "host/host.h"

namespace qm::host::gtk {

class FramelessWindow final : public Window, private Pinned {
public:
    FramelessWindow(Host& host, WebEngine& engine, const WindowOptions& options);
    ~FramelessWindow() override;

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
    GtkWindow* window_;
    WebKitWebView* view_;
    /// Where and when the primary button last went down: a page asks for a drag a moment after that.
    GdkEventButton last_press_{};
};

}  // namespace qm::host::gtk
