/*
 * Answers the web view's requests for the embedded pages from memory and keeps its navigation on
 * them. `keep_to_embedded_pages` registers the handlers; it has to run before the first
 * navigation, whose request would otherwise find nobody to answer it. Addresses elsewhere go to
 * the opener, which decides whether the system gets them.
 */
#include "host/webview2/embedded_pages.h"

#include <shlwapi.h>

#include "base/error.h"
#include "base/text.h"
#include "host/assets.h"
#include "host/opener.h"

namespace qm::host::webview2 {
namespace {

using platform::to_wide;

ComPtr<WebResourceResponse> respond(Environment& environment, int status, LPCWSTR reason,
                                    const ServedAsset& content) {
    // The stream takes its own copy of the bytes, so `content` need not outlive the response.
    ComPtr<IStream> body;
    *body.GetAddressOf() = SHCreateMemStream(reinterpret_cast<const BYTE*>(content.body.data()),
                                             static_cast<UINT>(content.body.size()));
    const auto headers = to_wide(fmt::format("Content-Type: {}", content.content_type));
    return environment.create_web_resource_response(body.Get(), status, reason, headers.c_str());
}

/// A request without a response would go on to whatever listens on this machine's port 80.
ComPtr<WebResourceResponse> response_for(Environment& environment, WebResourceRequestedEventArgs& event) {
    try {
        const auto address = event.request()->uri();
        return respond(environment, 200, L"OK",
                       serve_asset(embedded_assets(), without_prefix(address, page_address)));
    } catch (const std::exception& error) {
        return respond(environment, 404, L"Not Found", {"text/plain", error_text(error)});
    }
}

void refuse_other_addresses(NavigationStartingEventArgs& navigation) {
    auto address = navigation.uri();
    if (is_embedded_page(address)) return;
    // Cancelled whatever becomes of the address: one that the opener does not accept is simply
    // dropped.
    navigation.put_cancel(TRUE);
    open_link_outside(std::move(address));
}

void open_new_window_outside(NewWindowRequestedEventArgs& request) {
    // Handled without a window being supplied, the request opens none in the runtime. An embedded
    // address is dropped here too.
    request.put_handled(TRUE);
    if (auto address = request.uri(); !is_embedded_page(address)) open_link_outside(std::move(address));
}

}  // namespace

bool is_embedded_page(std::string_view address) {
    // The prefix ends in a slash, so a longer host name that merely begins alike does not match.
    return address.starts_with(page_address);
}

void keep_to_embedded_pages(Core& view, const ComPtr<Environment>& environment) {
    // The runtime raises the request event only for addresses that match a filter. `All` includes
    // scripts, styles and images besides the pages.
    view.add_web_resource_requested_filter((to_wide(page_address) + L'*').c_str(),
                                           Core::ResourceContext::All);
    // The handler holds its own reference to the environment, which it needs for each response.
    view.add_web_resource_requested([environment](WebResourceRequestedEventArgs& event) {
        event.put_response(response_for(*environment.Get(), event).Get());
    });
    view.add_navigation_starting(refuse_other_addresses);
    // Frames may not navigate at all, not even to an embedded page, and their addresses are not
    // passed on.
    view.add_frame_navigation_starting([](NavigationStartingEventArgs& frame) { frame.put_cancel(TRUE); });
    view.add_new_window_requested(open_new_window_outside);
}

}  // namespace qm::host::webview2
