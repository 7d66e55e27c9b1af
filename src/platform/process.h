#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/paths.h"

namespace qm::platform {

enum class Priority { BelowNormal, AboveNormal };
enum class Stream { Output, Errors };

/// A program to start. It never goes through a shell, gets no console window and inherits no open file.
struct Command {
    /// A bare name is looked up on the search path.
    fs::path program;
    std::vector<std::string> arguments;
    /// The launcher's own when empty.
    fs::path working_folder;
    /// Set on top of the launcher's environment.
    std::map<std::string, std::string> environment;

    // A stream without a pipe is connected to nothing. A piped output must be read, or the child blocks.
    bool pipe_input = false;
    bool pipe_output = false;
    bool pipe_errors = false;

    /// The system ends the child when the launcher ends, however that happens.
    bool ends_with_launcher = false;
};

/// A started program, which goes on when this object ends. Different threads may read each stream, write,
/// wait and kill at the same time.
class Process {
public:
    /// Throws the system's message when the program cannot be started.
    static std::unique_ptr<Process> start(const Command& command);
    virtual ~Process() = default;

    virtual std::uint32_t id() const = 0;

    /// Waits for some bytes and answers their number; 0 at the end of the stream.
    virtual std::size_t read(Stream stream, std::span<char> buffer) = 0;
    /// False when the child no longer reads.
    virtual bool write_input(std::string_view bytes) = 0;
    virtual void close_input() = 0;

    /// The exit code; 128 plus the signal for a child that a signal ended. Throws when the system cannot tell
    /// how the child ended.
    virtual int wait() = 0;
    virtual std::optional<int> wait_for(Milliseconds limit) = 0;

    /// Ends the child and everything that it started.
    virtual void kill_tree() = 0;
    /// Best effort.
    virtual void set_priority(Priority priority) = 0;
};

/// Reads a stream to its end and hands over each line without its line break, as valid UTF-8. A line longer
/// than `longest_line` bytes comes in pieces.
void read_lines(Process& process, Stream stream, const std::function<void(std::string)>& take,
                std::size_t longest_line = 1 << 20);

struct Finished {
    int exit_code = 0;
    std::string output;
    std::string errors;
};

/// Runs a program to its end, collecting both outputs. One that outlasts `limit` is killed, which throws.
Finished run_program(Command command, std::optional<Milliseconds> limit = std::nullopt);

/// The first file of this name on the search path; ".exe" is added on Windows.
std::optional<fs::path> find_program(std::string_view name);

}  // namespace qm::platform
