/*
 * Builds WebKit views that load their pages from a private URI scheme, which is served out of the
 * embedded assets. One web context, made with the engine, gives the views their storage and that
 * scheme. Text from a page passes through a script message handler to the caller's callback, and
 * batches travel back as a call to the function that the page script left on the window object.
 * Signal handlers refuse navigation away from the embedded pages and reload a page whose process
 * ended. Settings and handlers must be in place before the address is loaded, so that the first
 * page already runs under them.
 */
#include "host/gtk/web_engine.h"

#include "base/error.h"
#include "base/files.h"
#include "host/assets.h"
#include "host/launcher_windows.h"
#include "host/opener.h"
#include "host/page_script.h"
#include "platform/system.h"

namespace qm::host::gtk {
namespace {

constexpr auto page_scheme = "quelmar";
constexpr std::string_view page_address = "quelmar://localhost/";

// The receiver is kept on the window object because deliver_to_view looks it up there by this
// name. The handler name must match the one registered in connect_page_script.
constexpr std::string_view transport = R"((receive) => {
  window.quelmarReceive = receive;
  return (text) => window.webkit.messageHandlers.quelmar.postMessage(text);
})";

bool is_embedded_page(const char* address) {
    // A null address counts as foreign; a string_view must not be built from null.
    return address && std::string_view{address}.starts_with(page_address);
}

void serve_page_request(WebKitURISchemeRequest* request, gpointer) {
    try {
        const auto asset = serve_asset(embedded_assets(), webkit_uri_scheme_request_get_path(request));
        // g_bytes_new copies the body, so the stream does not depend on the asset after this
        // function returns.
        g_autoptr(GBytes) body = g_bytes_new(asset.body.data(), asset.body.size());
        const ObjectPtr<GInputStream> stream{g_memory_input_stream_new_from_bytes(body)};
        const std::string content_type{asset.content_type};
        webkit_uri_scheme_request_finish(request, stream.get(), std::ssize(asset.body), content_type.c_str());
    } catch (const std::exception& failure) {
        // The exception must not escape into WebKit's C code, and the request has to be finished
        // on this path too, or the page would go on waiting for it.
        g_autoptr(GError) error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, failure.what());
        webkit_uri_scheme_request_finish_error(request, error);
    }
}

WebKitWebContext* make_context() {
    const auto storage = web_view_storage();
    const ObjectPtr<WebKitWebsiteDataManager> data{
        webkit_website_data_manager_new("base-data-directory", storage.c_str(), "base-cache-directory",
                                        (storage / "cache").c_str(), nullptr)};
    auto* const context = webkit_web_context_new_with_website_data_manager(data.get());

    // The scheme belongs to the context, so it is registered here, before a view can load an
    // address from it.
    webkit_web_context_register_uri_scheme(context, page_scheme, serve_page_request, nullptr, nullptr);
    auto* const security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, page_scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, page_scheme);
    return context;
}

gboolean keep_to_embedded_pages(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    // A response decision is not a navigation decision, so it has to leave before the cast below.
    // FALSE hands the choice back to WebKit, TRUE says that it was made here.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* const action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const auto* const address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // A request for a new window fails this test even when its address is embedded, and so goes
    // outside like a foreign link.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && is_embedded_page(address)) return FALSE;

    webkit_policy_decision_ignore(decision);
    open_link_outside(address);
    return TRUE;
}

GtkWidget* open_new_window_outside(WebKitNavigationAction* action) {
    open_link_outside(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    // Null tells WebKit that no view was made for the request.
    return nullptr;
}

gboolean allow_clipboard(WebKitPermissionRequest* request) {
    // Other kinds of permission are left to WebKit's default handling.
    if (!WEBKIT_IS_CLIPBOARD_PERMISSION_REQUEST(request)) return FALSE;
    webkit_permission_request_allow(request);
    return TRUE;
}

void configure(WebKitSettings* settings, bool automated) {
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    // With no graphics device, compositing on an emulated one costs much start time and memory.
    // WebDriver needs it all the same: without it a screenshot never returns.
    if (!automated && !path_exists("/dev/dri")) {
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
}

void connect_page_script(WebKitWebView* view, std::function<void(std::string_view)> on_message) {
    auto* const content = webkit_web_view_get_user_content_manager(view);
    // Injection at document start puts the transport in place before the page's own scripts run,
    // and only in the top frame.
    g_autoptr(WebKitUserScript) script =
        webkit_user_script_new(page_script(transport).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);

    // The signal is connected before the handler is registered, so no message can arrive without a
    // listener.
    connect(content, "script-message-received::quelmar",
            [view, on_message = std::move(on_message)](WebKitJavascriptResult* message) {
                // The address is checked for each message, because page_sent relies on its
                // messages coming from embedded pages.
                if (!is_embedded_page(webkit_web_view_get_uri(view))) return;
                // The text is freed when this handler returns, so on_message must copy whatever it
                // keeps.
                g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
                on_message(text);
            });
    webkit_user_content_manager_register_script_message_handler(content, "quelmar");
    connect(view, "destroy",
            [content] { webkit_user_content_manager_unregister_script_message_handler(content, "quelmar"); });
}

std::string_view termination_reason(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
        case WEBKIT_WEB_PROCESS_CRASHED: return "crashed";
        case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT: return "over its memory limit";
        case WEBKIT_WEB_PROCESS_TERMINATED_BY_API: return "ended by the program";
    }
    // Takes any value that the cases do not name.
    return "ended";
}

}  // namespace

WebEngine::WebEngine() : context_{make_context()} {}

WebKitWebView* WebEngine::make_view(const WindowOptions& options,
                                    std::function<void(std::string_view)> on_message,
                                    std::function<void(std::string_view reason)> on_page_ended) {
    // Only the main window can be automated, and only when the variable is exactly 1, because the
    // automation session is handed one existing view.
    const bool automated =
        options.label == main_label && platform::environment_variable("QM_AUTOMATION") == "1";
    const ObjectPtr<WebKitUserContentManager> content{webkit_user_content_manager_new()};
    const ObjectPtr<WebKitWebsitePolicies> policies{
        webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr)};
    // These properties can be set only while the view is being constructed, so they cannot move to
    // configure.
    auto* const view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(), "user-content-manager", content.get(),
        "website-policies", policies.get(), "is-controlled-by-automation", automated, nullptr));
    configure(webkit_web_view_get_settings(view), automated);

    connect_page_script(view, std::move(on_message));
    connect(view, "decide-policy", keep_to_embedded_pages);
    connect(view, "create", open_new_window_outside);
    connect(view, "permission-request", allow_clipboard);
    // Without its page a frameless window could not even be closed.
    connect(view, "web-process-terminated",
            [view, on_page_ended = std::move(on_page_ended)](WebKitWebProcessTerminationReason reason) {
                // The reason is reported before the reload, so the owner hears of the end before
                // the page starts afresh.
                on_page_ended(termination_reason(reason));
                webkit_web_view_reload(view);
            });
    if (automated) offer_to_automation(view);

    webkit_web_view_load_uri(view, (std::string{page_address} + options.page).c_str());
    return view;
}

void WebEngine::offer_to_automation(WebKitWebView* view) {
    webkit_web_context_set_automation_allowed(context_.get(), TRUE);
    connect(context_.get(), "automation-started", [view](WebKitAutomationSession* session) {
        g_autoptr(WebKitApplicationInfo) info = webkit_application_info_new();
        webkit_automation_session_set_application_info(session, info);
        // The session gets the launcher's own view instead of a new one, so a test drives the real
        // window.
        connect(session, "create-web-view", [view] { return view; });
    });
}

void deliver_to_view(WebKitWebView* view, const std::string& batch) {
    // The batch goes in as a string argument and not as script source, so it needs no escaping for
    // JavaScript. The angle brackets box it as a variant, which the dictionary of arguments
    // requires.
    auto* const arguments = g_variant_new_parsed("{'batch': <%s>}", batch.c_str());
    // The optional call drops the batch quietly when the page has not set its receiver yet.
    webkit_web_view_call_async_javascript_function(view, "window.quelmarReceive?.(batch)", -1, arguments,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace qm::host::gtk
