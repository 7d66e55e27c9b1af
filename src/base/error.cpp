#include "base/error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace qm {

ErrorChain::ErrorChain(std::string message) : message_{std::move(message)}, text_{message_} {}

ErrorChain::ErrorChain(std::string message, const std::exception& cause)
    : message_{std::move(message)}, text_{message_ + ": " + error_text(cause)} {}

std::string error_text(const std::exception& error) {
    if (const auto* file_error = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        return file_error->code().message();
    }
    return error.what();
}

void fail_with_errno() {
    throw ErrorChain{std::generic_category().message(errno != 0 ? errno : EIO)};
}

}  // namespace qm
