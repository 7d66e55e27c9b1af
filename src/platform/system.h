#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"

namespace qm {

/// What merely differs by system takes one of these as a value, so both variants are tested on either.
enum class System { Windows, Linux };

constexpr std::string_view system_name(System system) {
    return system == System::Windows ? "windows" : "linux";
}

/// The file name of a program: "java" is "java.exe" on Windows.
inline std::string program_name(std::string_view name, System system) {
    return std::string{name} + (system == System::Windows ? ".exe" : "");
}

namespace platform {

System current_system();

/// Readies the process for the rest of this layer and answers its arguments as text, the program first.
std::vector<std::string> start_process(int argc, char** argv);

fs::path executable_path();
std::uint32_t own_process_id();

std::optional<std::string> environment_variable(const std::string& name);
/// Not safe while other threads read the environment. An absent value removes the variable.
void set_environment_variable(const std::string& name, const std::optional<std::string>& value);

/// Names the calling thread for debuggers and process lists. Linux keeps the first 15 bytes.
void name_this_thread(const std::string& name);

}  // namespace platform
}  // namespace qm
