#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qm::platform {

/// The place of the one running launcher of a user, held until the process ends or restarts.
class SingleInstance {
public:
    using Arguments = std::vector<std::string>;

    /// Takes the place called `name`. When another process has it, hands `arguments` over and answers
    /// nothing.
    static std::unique_ptr<SingleInstance> claim(const std::string& name, const Arguments& arguments);
    virtual ~SingleInstance() = default;

    /// Waits for the next second start and answers its arguments. Those that came earlier were kept.
    virtual Arguments next_start() = 0;
};

/// Gives the place up and starts the program anew, without arguments. Returns only by throwing.
[[noreturn]] void restart_program();

}  // namespace qm::platform
