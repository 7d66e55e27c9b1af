/*
 * Gives typed methods to the WebView2 interfaces by calling the slots of their method tables by
 * number. The structs add neither data nor virtual functions to `IUnknown`, and must not, because
 * they only lend a type to pointers that come from the runtime. Slots count from 0 and `IUnknown`
 * takes the first three, so 3 is the first method of an interface; a later version of an interface
 * goes on counting where the earlier one ends. Those versions carry an `iid` and are to be reached
 * through `query`, while events are registered through `Core::add`.
 */
#pragma once

#include <eventtoken.h>

#include "host/webview2/callbacks.h"

// What we use of WebView2. Its name for each interface is ours after "ICoreWebView2"; `Core` is that one
// itself. A function that answers no HRESULT throws when its method fails.
namespace qm::host::webview2 {

using platform::call_slot;
using platform::check;
using platform::guid;
using platform::object_from_slot;
using platform::optional_from_slot;
using platform::query;
using platform::value_from_slot;

// The runtime allocates the text and leaves it to the caller to free, so `ComMemory` holds it
// during the conversion. A null pointer becomes an empty text.
inline std::string text_from_slot(IUnknown* object, int slot) {
    const platform::ComMemory<wchar_t> text{value_from_slot<LPWSTR>(object, slot)};
    return text ? platform::from_wide(text.get()) : "";
}

// The getter and the setter of a setting take a slot each: the status bar's getter is 9 and its
// setter 10.
struct Settings : IUnknown {
    void put_is_status_bar_enabled(BOOL on) { check(call_slot(this, 10, on)); }
    void put_are_dev_tools_enabled(BOOL on) { check(call_slot(this, 12, on)); }
    void put_are_host_objects_allowed(BOOL on) { check(call_slot(this, 16, on)); }
    void put_is_zoom_control_enabled(BOOL on) { check(call_slot(this, 18, on)); }
};

// Slot 24 lies beyond the table of the first `Settings`. Casting a pointer instead of querying for
// this `iid` would call past the end of the table on a runtime without this version.
struct Settings3 : IUnknown {
    static constexpr GUID iid = guid("fdb5ab74-af33-4854-84f0-0a631deb5eba");

    void put_are_browser_accelerator_keys_enabled(BOOL on) { check(call_slot(this, 24, on)); }
};

// Arrives as a plain `IUnknown` from an `ObjectCollectionView`, which can hold objects of other
// kinds, so it has to be queried for.
struct File : IUnknown {
    static constexpr GUID iid = guid("f2c19559-6bc1-4583-a757-90021be9afec");

    std::string path() { return text_from_slot(this, 3); }
};

struct ObjectCollectionView : IUnknown {
    UINT32 count() { return value_from_slot<UINT32>(this, 3); }
    auto value_at(UINT32 index) { return optional_from_slot<IUnknown>(this, 4, index); }
};

struct WebResourceRequest : IUnknown {
    std::string uri() { return text_from_slot(this, 3); }
};

// Needs no methods: `Environment` creates it complete, and `put_response` hands it back to the
// runtime.
struct WebResourceResponse : IUnknown {};

// The arguments of each event carry the identifier of that event's handler interface.

struct NavigationStartingEventArgs : IUnknown {
    static constexpr GUID handler_iid = guid("9adbe429-f36d-432b-9ddc-f8881fbd76e3");

    std::string uri() { return text_from_slot(this, 3); }
    void put_cancel(BOOL cancel) { check(call_slot(this, 8, cancel)); }
};

struct NewWindowRequestedEventArgs : IUnknown {
    static constexpr GUID handler_iid = guid("d4c185fe-c81c-4989-97af-2d3fa7ab5651");

    std::string uri() { return text_from_slot(this, 3); }
    void put_handled(BOOL handled) { check(call_slot(this, 6, handled)); }
};

struct WebMessageReceivedEventArgs : IUnknown {
    static constexpr GUID handler_iid = guid("57213f19-00e6-49fa-8e07-898ea01ecbd2");

    std::string source() { return text_from_slot(this, 3); }
    /// Throws when the page sent something other than a string.
    std::string web_message_as_string() { return text_from_slot(this, 5); }
};

struct WebMessageReceivedEventArgs2 : IUnknown {
    static constexpr GUID iid = guid("06fc7ab7-c90c-4297-9389-33ca01cf6d5e");

    // A message posted without objects has no collection, so a caller has to expect null.
    auto additional_objects() { return optional_from_slot<ObjectCollectionView>(this, 6); }
};

struct WebResourceRequestedEventArgs : IUnknown {
    static constexpr GUID handler_iid = guid("ab00b74c-15f1-4646-80e8-e76341d25d71");

    auto request() { return object_from_slot<WebResourceRequest>(this, 3); }
    void put_response(WebResourceResponse* response) { check(call_slot(this, 5, response)); }
};

struct ProcessFailedEventArgs : IUnknown {
    static constexpr GUID handler_iid = guid("79e0aea4-990b-42d9-aa1d-0fcc2e5bc7f1");
    // The runtime has more kinds than these two. They arrive as values without a name here, so
    // code that tells kinds apart needs a case for the rest.
    enum class Kind : INT32 { BrowserExited = 0, RendererExited = 1 };

    Kind process_failed_kind() { return value_from_slot<Kind>(this, 3); }
};

/// Newer runtimes also say why the process ended.
struct ProcessFailedEventArgs2 : IUnknown {
    static constexpr GUID iid = guid("4dab9422-46fa-4c3e-a5d2-41d2071d3680");
    enum class Reason : INT32 {
        Unexpected = 0,
        Unresponsive = 1,
        Terminated = 2,
        Crashed = 3,
        LaunchFailed = 4,
        OutOfMemory = 5,
    };

    Reason reason() { return value_from_slot<Reason>(this, 4); }
};

struct Core : IUnknown {
    template <class Args>
    using On = std::function<void(Args&)>;
    using ScriptAdded = Handler<HRESULT, LPCWSTR>;
    enum class ResourceContext : INT32 { All = 0 };

    auto settings() { return object_from_slot<Settings>(this, 3); }
    void navigate(LPCWSTR address) { check(call_slot(this, 5, address)); }
    void reload() { check(call_slot(this, 31)); }
    // Answers the result instead of throwing, so it is for the caller to decide what an
    // undelivered text means.
    HRESULT post_web_message_as_string(LPCWSTR text) { return call_slot(this, 33, text); }

    // Only starts the registration; `done` gets the result later. A page that is navigated to
    // before then may load without the script. The runtime keeps its own reference to the handler,
    // so the local one may end with this method.
    void add_script_to_execute_on_document_created(LPCWSTR script, ScriptAdded::Function done) {
        const auto handler = ScriptAdded::make(guid("b99369f3-9b11-47b5-bc6f-8e7895fcea17"), std::move(done));
        check(call_slot(this, 27, script, handler.Get()));
    }

    void add_web_resource_requested_filter(LPCWSTR pattern, ResourceContext context) {
        check(call_slot(this, 57, pattern, context));
    }

    // A handler stays until the controller is closed.
    void add_navigation_starting(On<NavigationStartingEventArgs> handle) { add(7, handle); }
    void add_frame_navigation_starting(On<NavigationStartingEventArgs> handle) { add(17, handle); }
    void add_process_failed(On<ProcessFailedEventArgs> handle) { add(25, handle); }
    void add_web_message_received(On<WebMessageReceivedEventArgs> handle) { add(34, handle); }
    void add_new_window_requested(On<NewWindowRequestedEventArgs> handle) { add(44, handle); }
    void add_web_resource_requested(On<WebResourceRequestedEventArgs> handle) { add(55, handle); }

private:
    template <class Args>
    void add(int slot, const On<Args>& handle) {
        // The handler owns a copy of the function and drops the sender, which comes first. `slot`
        // must be that of the event's add method and fit `Args`, since nothing checks either: the
        // navigation event is added at 7, and 8 would be its removal.
        const auto handler =
            Handler<Core*, Args*>::make(Args::handler_iid, [handle](Core*, Args* args) { handle(*args); });
        // The token would serve to remove the handler again. It is dropped, as handlers stay for
        // the life of the view.
        value_from_slot<EventRegistrationToken>(this, slot, handler.Get());
    }
};

// The side of the view that faces its parent window: place, visibility, focus and end. The content
// is behind `core`. Bounds are relative to the parent's client area, and the parent has to report
// its own moves, because the runtime does not notice them by itself.
struct Controller : IUnknown {
    enum class FocusReason : INT32 { Programmatic = 0 };

    HRESULT put_is_visible(BOOL visible) { return call_slot(this, 4, visible); }
    HRESULT put_bounds(RECT bounds) { return call_slot(this, 6, bounds); }
    HRESULT move_focus(FocusReason reason) { return call_slot(this, 12, reason); }
    HRESULT notify_parent_window_position_changed() { return call_slot(this, 23); }
    HRESULT close() { return call_slot(this, 24); }
    auto core() { return object_from_slot<Core>(this, 25); }
};

/// Its alpha is either 0 or 255.
struct Color {
    // The order of the four bytes is that of the runtime's own structure, which is passed by
    // value, so it must not change.
    BYTE alpha, red, green, blue;
};

struct Controller2 : IUnknown {
    static constexpr GUID iid = guid("c979903e-d4ca-4228-92eb-47ee3fa96eab");

    void put_default_background_color(Color color) { check(call_slot(this, 27, color)); }
};

struct Environment : IUnknown {
    static constexpr GUID iid = guid("b96d755e-0319-4e92-a296-23436f46a1fc");
    using ControllerCreated = Handler<HRESULT, Controller*>;

    // Returns before there is a controller. `done` gets either a failure or a controller that is
    // only lent for the call, so it must take a reference of its own to keep it.
    void create_controller(HWND parent, ControllerCreated::Function done) {
        const auto handler =
            ControllerCreated::make(guid("6c4819f3-c9b7-4260-8127-c9f5bde7f68c"), std::move(done));
        check(call_slot(this, 3, parent, handler.Get()));
    }

    auto create_web_resource_response(IStream* body, int status, LPCWSTR reason, LPCWSTR headers) {
        return object_from_slot<WebResourceResponse>(this, 4, body, status, reason, headers);
    }
};

}  // namespace qm::host::webview2
