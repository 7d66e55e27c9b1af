#pragma once

#include "host/host.h"
#include "host/webview2/interfaces.h"

namespace qm::host::webview2 {

/// The page script, with the way in which it sends its calls and the files that are dragged over it.
std::string script_for_pages();

/// Hands a message of that script to the host.
void report_page_message(Host& host, const std::string& label, WebMessageReceivedEventArgs& message);

}  // namespace qm::host::webview2
