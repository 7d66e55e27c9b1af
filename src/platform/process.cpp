#include "platform/process.h"

#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/system.h"

namespace qm::platform {
namespace {

void read_stream(Process& process, Stream stream, const std::function<void(std::string_view)>& take) {
    char chunk[64 * 1024];
    while (const auto length = process.read(stream, chunk)) take({chunk, length});
}

std::jthread collect(Process& process, Stream stream, std::string& bytes) {
    return std::jthread{[&process, stream, &bytes] {
        read_stream(process, stream, [&](std::string_view chunk) { bytes += chunk; });
    }};
}

}  // namespace

void read_lines(Process& process, Stream stream, const std::function<void(std::string)>& take,
                std::size_t longest_line) {
    std::string line;
    const auto hand_over = [&] {
        take(lossy_utf8(without_suffix(line, "\r")));
        line.clear();
    };
    read_stream(process, stream, [&](std::string_view chunk) {
        for (auto end = chunk.find('\n'); end != std::string_view::npos; end = chunk.find('\n')) {
            line += chunk.substr(0, end);
            chunk.remove_prefix(end + 1);
            hand_over();
        }
        line += chunk;
        if (line.size() > longest_line) hand_over();
    });
    if (!line.empty()) hand_over();
}

Finished run_program(Command command, std::optional<Milliseconds> limit) {
    command.pipe_output = true;
    command.pipe_errors = true;
    const auto process = Process::start(command);

    Finished finished;
    {
        // Both at once: a child blocked on one full pipe would never close the other.
        const auto output = collect(*process, Stream::Output, finished.output);
        const auto errors = collect(*process, Stream::Errors, finished.errors);
        if (limit && !process->wait_for(*limit)) {
            process->kill_tree();
            fail("{} did not finish in time", file_name_of(command.program));
        }
        finished.exit_code = process->wait();
    }
    return finished;
}

std::optional<fs::path> find_program(std::string_view name) {
    const auto system = current_system();
    const auto search_path = environment_variable("PATH").value_or("");
    for (const auto& folder : split(search_path, system == System::Windows ? ";" : ":")) {
        auto candidate = to_path(folder) / to_path(program_name(name, system));
        if (!folder.empty() && is_file(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace qm::platform
