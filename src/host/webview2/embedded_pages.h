#pragma once

#include "host/webview2/interfaces.h"

namespace qm::host::webview2 {

/// Nothing listens there: its requests never leave the web view. A name under "localhost" makes the pages a
/// secure context, which the clipboard asks for, and lets them load local media over plain HTTP.
inline constexpr std::string_view page_address = "http://quelmar.localhost/";

bool is_embedded_page(std::string_view address);

/// Makes the view get the embedded pages at their address, and go nowhere else.
void keep_to_embedded_pages(Core& view, const ComPtr<Environment>& environment);

}  // namespace qm::host::webview2
