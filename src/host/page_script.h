#pragma once

#include <string>
#include <string_view>

namespace qm::host {

/// The script that runs in every page before the page's own, and gives it `window.quelmarHost`.
///
/// `transport` is the source of a JavaScript function. It is called once with the function that takes a
/// batch from `Window::deliver`, and answers the function that sends a text to `Host::page_sent`.
std::string page_script(std::string_view transport);

}  // namespace qm::host
