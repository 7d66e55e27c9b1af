#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"

// How the start line and the command-line modes print texts and lists: `["a", ("b", "c")]`.
namespace qm::app {

std::string debug_form(std::string_view text);
std::string debug_form(const std::pair<std::string, std::string>& pair);
/// In the largest unit that has a whole part: "1.5s", "12ms", "734.2µs".
std::string debug_form(std::chrono::nanoseconds duration);

template <class Item>
std::string debug_form(const std::vector<Item>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + debug_form(item);
    return "[" + text + "]";
}

}  // namespace qm::app
