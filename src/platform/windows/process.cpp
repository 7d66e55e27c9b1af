#include "platform/process.h"

#include <array>

#include "base/error.h"
#include "base/guarded.h"
#include "base/text.h"
#include "platform/windows/command_line.h"
#include "platform/windows/win32.h"

namespace qm::platform {
namespace {

constexpr DWORD pipe_capacity = 64 * 1024;
/// A saved clip's ffmpeg reads tens of megabytes from us. Through a smaller pipe it would wait for our
/// writing thread after every 64 KiB.
constexpr DWORD input_pipe_capacity = 1 << 20;
constexpr UINT killed_exit_code = 1;

/// The two ends of one standard stream; without a pipe the child's end is the null device.
struct Channel {
    Handle ours;
    Handle childs;
};

Channel open_channel(bool piped, DWORD stream) {
    Channel channel;
    if (HANDLE reading, writing; !piped) {
        channel.childs =
            Handle{CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr)};
    } else if (CreatePipe(&reading, &writing, nullptr,
                          stream == STD_INPUT_HANDLE ? input_pipe_capacity : pipe_capacity)) {
        channel = {Handle{reading}, Handle{writing}};
        if (stream == STD_INPUT_HANDLE) std::swap(channel.ours, channel.childs);
    }
    if (!channel.childs) fail_with_last_error();
    SetHandleInformation(channel.childs.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return channel;
}

/// Left to itself the system would also search the working folder, and hand a batch file to the shell.
fs::path locate(const fs::path& program) {
    const auto file = program.has_parent_path() ? fs::absolute(program).make_preferred()
                                                : find_program(without_suffix(to_text(program), ".exe"));
    if (!file) fail_with_code(ERROR_FILE_NOT_FOUND);
    if (const auto kind = extension_of(*file); kind == "bat" || kind == "cmd")
        fail_with_code(ERROR_BAD_EXE_FORMAT);
    return *file;
}

PROCESS_INFORMATION start_suspended(const Command& command, std::array<HANDLE, 3> streams) {
    const auto program = locate(command.program);
    auto line = command_line(program, command.arguments);
    auto environment = environment_block(command.environment);

    // Without this list the child would inherit every open file and socket, and the pipes of other children.
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<std::byte> memory(size);
    auto* const attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(memory.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) fail_with_last_error();
    const Finally release{[&] { DeleteProcThreadAttributeList(attributes); }};

    STARTUPINFOEXW startup{{.cb = sizeof startup,
                            .dwFlags = STARTF_USESTDHANDLES,
                            .hStdInput = streams[0],
                            .hStdOutput = streams[1],
                            .hStdError = streams[2]},
                           attributes};
    constexpr DWORD flags = CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT |
                            CREATE_DEFAULT_ERROR_MODE | EXTENDED_STARTUPINFO_PRESENT;
    const auto* const folder = command.working_folder.empty() ? nullptr : command.working_folder.c_str();
    PROCESS_INFORMATION started{};
    if (!UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, streams.data(),
                                   sizeof streams, nullptr, nullptr) ||
        !CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, flags, environment.data(),
                        folder, &startup.StartupInfo, &started)) {
        fail_with_last_error();
    }
    return started;
}

/// Only the system closes this job, when the launcher ends, and that ends all that is in it.
HANDLE launcher_job() {
    static const HANDLE job = [] {
        const auto made = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{{.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE}};
        SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return made;
    }();
    return job;
}

class ChildProcess : public Process {
public:
    explicit ChildProcess(const Command& command) {
        auto input = open_channel(command.pipe_input, STD_INPUT_HANDLE);
        auto output = open_channel(command.pipe_output, STD_OUTPUT_HANDLE);
        auto errors = open_channel(command.pipe_errors, STD_ERROR_HANDLE);

        const auto started =
            start_suspended(command, {input.childs.get(), output.childs.get(), errors.childs.get()});
        process_ = Handle{started.hProcess};
        const Handle thread{started.hThread};
        // Before its first step, so that nothing that it starts is left outside the jobs.
        if (command.ends_with_launcher) AssignProcessToJobObject(launcher_job(), process_.get());
        AssignProcessToJobObject(tree_.get(), process_.get());
        ResumeThread(thread.get());

        input_ = std::move(input.ours);
        output_ = std::move(output.ours);
        errors_ = std::move(errors.ours);
    }

    std::uint32_t id() const override { return GetProcessId(process_.get()); }

    std::size_t read(Stream stream, std::span<char> buffer) override {
        return (stream == Stream::Output ? output_ : errors_).read_some(buffer);
    }

    bool write_input(std::string_view bytes) override { return input_.write_all(bytes); }
    void close_input() override { input_ = Handle{}; }

    int wait() override { return exit_code_within(INFINITE).value(); }

    std::optional<int> wait_for(Milliseconds limit) override { return exit_code_within(wait_time(limit)); }

    void kill_tree() override {
        TerminateJobObject(tree_.get(), killed_exit_code);
        // The system may have refused it the job.
        TerminateProcess(process_.get(), killed_exit_code);
    }

    void set_priority(Priority priority) override {
        SetPriorityClass(process_.get(), priority == Priority::AboveNormal ? ABOVE_NORMAL_PRIORITY_CLASS
                                                                           : BELOW_NORMAL_PRIORITY_CLASS);
    }

private:
    std::optional<int> exit_code_within(DWORD milliseconds) const {
        const auto waited = WaitForSingleObject(process_.get(), milliseconds);
        if (waited == WAIT_FAILED) fail_with_last_error();
        if (waited != WAIT_OBJECT_0) return std::nullopt;
        // An exit code that the system cannot give is no exit code, not 0.
        DWORD code = 0;
        if (!GetExitCodeProcess(process_.get(), &code)) fail_with_last_error();
        return static_cast<int>(code);
    }

    /// Holds the child and all that it starts. They run on when it is closed.
    Handle tree_{CreateJobObjectW(nullptr, nullptr)};
    Handle process_;
    Handle input_;
    Handle output_;
    Handle errors_;
};

}  // namespace

std::unique_ptr<Process> Process::start(const Command& command) {
    return std::make_unique<ChildProcess>(command);
}

}  // namespace qm::platform
