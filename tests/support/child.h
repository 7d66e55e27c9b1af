/*
 * Builds the command for the test child, whose program is expected in the same folder as the
 * running test.
 */
#pragma once

#include "platform/process.h"
#include "platform/system.h"

namespace qm::test {

/// Starts tests/programs/child.cpp.
inline platform::Command child(std::vector<std::string> arguments) {
    const auto name = program_name("test-child", platform::current_system());
    return {platform::executable_path().replace_filename(to_path(name)), std::move(arguments)};
}

}  // namespace qm::test
