#pragma once

#include "content/install.h"
#include "core/logger.h"

namespace qm::content {

/// What could not be put into a new instance. Each one is logged with its reason as it is noted; the player
/// hears of them all in one toast.
class NotInstalled {
public:
    explicit NotInstalled(Logger logger) : logger_{logger} {}

    void note(const Instance& instance, std::string name, std::string_view reason);
    /// Each of the report's `failed`.
    void note_failed(const Instance& instance, const InstallReport& report);
    /// The toast, if anything is missing.
    void tell(const Instance& instance) const;

private:
    Logger logger_;
    std::vector<std::string> names_;
};

}  // namespace qm::content
