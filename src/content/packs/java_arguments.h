#pragma once

#include <string>
#include <string_view>

namespace qm::content {

/// A pack's Java arguments without those that make Java load or start other code.
std::string harmless_java_arguments(std::string_view arguments);

}  // namespace qm::content
