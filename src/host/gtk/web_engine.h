#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "host/gtk/gobject.h"
#include "host/window.h"

namespace qm::host::gtk {

/// What the web views of all windows share: the embedded pages and the browser storage.
class WebEngine {
public:
    WebEngine();

    /// A view that shows the window's page and never leaves the embedded ones. When the page's process
    /// ends, the view says why through `on_page_ended` and loads the page again.
    WebKitWebView* make_view(const WindowOptions& options, std::function<void(std::string_view)> on_message,
                             std::function<void(std::string_view reason)> on_page_ended);

private:
    void offer_to_automation(WebKitWebView* view);

    ObjectPtr<WebKitWebContext> context_;
};

/// Hands a batch of messages to the page script of a view.
void deliver_to_view(WebKitWebView* view, const std::string& batch);

}  // namespace qm::host::gtk
