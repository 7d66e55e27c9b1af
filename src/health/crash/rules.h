#pragma once

#include <string>
#include <string_view>

namespace qm::health {

/// What the player is told about one cause of crashes.
struct Diagnosis {
    std::string_view czech_title;
    std::string_view english_title;
    std::string_view czech_advice;
    std::string_view english_advice;
};

/// For the first known cause that shows anywhere in `log`, else a generic one.
const Diagnosis& first_matching_rule(const std::string& log);

}  // namespace qm::health
