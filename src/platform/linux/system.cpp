#include "platform/system.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "base/text.h"

namespace qm::platform {

System current_system() {
    return System::Linux;
}

std::vector<std::string> start_process(int argc, char** argv) {
    // A closed pipe or socket, or a file over the size limit, fails one write rather than end the launcher.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments;
    for (int index = 0; index < argc; ++index) arguments.push_back(lossy_utf8(argv[index]));
    return arguments;
}

fs::path executable_path() {
    // The kernel marks the link once an update has replaced the file.
    return without_suffix(fs::read_symlink("/proc/self/exe").native(), " (deleted)");
}

std::uint32_t own_process_id() {
    return static_cast<std::uint32_t>(getpid());
}

std::optional<std::string> environment_variable(const std::string& name) {
    if (const char* value = std::getenv(name.c_str())) return value;
    return std::nullopt;
}

void set_environment_variable(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

void name_this_thread(const std::string& name) {
    constexpr std::size_t longest = 15;
    pthread_setname_np(pthread_self(), name.substr(0, longest).c_str());
}

}  // namespace qm::platform
