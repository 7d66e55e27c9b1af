#include "platform/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <condition_variable>
#include <csignal>
#include <future>
#include <thread>

#include "base/error.h"
#include "platform/linux/descriptor.h"

namespace qm::platform {
namespace {

/// The most that an unprivileged process may give a pipe by default. At its own 64 KiB, a child that reads
/// tens of megabytes stops after every 64 KiB until our writing thread has been woken.
constexpr int input_pipe_bytes = 1 << 20;

/// The two ends of one standard stream; without a pipe the child's end is the null device.
struct Channel {
    Descriptor ours;
    Descriptor childs;
};

Channel open_channel(bool piped, int stream_number) {
    Channel channel;
    if (int ends[2]; !piped) {
        channel.childs = Descriptor{open("/dev/null", O_RDWR | O_CLOEXEC)};
    } else if (pipe2(ends, O_CLOEXEC) == 0) {
        channel = {Descriptor{ends[0]}, Descriptor{ends[1]}};
        if (stream_number == STDIN_FILENO) {
            std::swap(channel.ours, channel.childs);
            // Best effort: where the system refuses, the pipe keeps its size and works all the same.
            fcntl(channel.ours.get(), F_SETPIPE_SZ, input_pipe_bytes);
        }
    }
    if (!channel.childs) fail_with_errno();
    return channel;
}

std::vector<std::string> environment_for(const Command& command) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!command.environment.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : command.environment) entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Everything that the child needs, made beforehand: until it runs its program it may not allocate.
struct ChildPlan {
    char* const* arguments;
    char* const* environment;
    const char* working_folder;
    int streams[3];
    bool ends_with_launcher;
    volatile int error = 0;
};

[[noreturn]] void become_child(ChildPlan& plan) {
    for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A session of its own is also a process group, which is how the whole tree is ended.
    setsid();
    if (plan.ends_with_launcher) prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int number = 0; number < 3; ++number) dup2(plan.streams[number], number);
    closefrom(3);
    if (*plan.working_folder == '\0' || chdir(plan.working_folder) == 0) {
        execvpe(plan.arguments[0], plan.arguments, plan.environment);
    }
    plan.error = errno;
    _exit(127);
}

pid_t start_child(ChildPlan& plan) {
    // The child borrows our memory until it runs its program, so none of our signal handlers may run in it.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, nullptr);
    const pid_t id = vfork();
    if (id == 0) become_child(plan);
    if (id < 0) plan.error = errno;
    return id;
}

/// How a child ended, shared with the thread that waits for it.
struct Outcome {
    std::mutex mutex;
    std::condition_variable known;
    bool ended = false;
    /// None when the system would not say.
    std::optional<int> exit_code;
    int wait_error = 0;

    /// Called with the mutex held, once the child has ended.
    std::optional<int> result() const {
        if (!exit_code) {
            errno = wait_error;
            fail_with_errno();
        }
        return exit_code;
    }
};

void wait_for_child(pid_t id, Outcome& outcome) {
    // The id stays taken until it is reaped under the lock, so a kill can never hit a stranger.
    siginfo_t info{};
    const bool waited = uninterrupted([&] { return waitid(P_PID, id, &info, WEXITED | WNOWAIT); }) == 0;
    const int wait_error = errno;
    const std::lock_guard lock{outcome.mutex};
    outcome.ended = true;
    if (waited) {
        waitpid(id, nullptr, 0);
        outcome.exit_code = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    } else {
        outcome.wait_error = wait_error;
    }
    outcome.known.notify_all();
}

class ChildProcess : public Process {
public:
    explicit ChildProcess(const Command& command) {
        auto input = open_channel(command.pipe_input, STDIN_FILENO);
        auto output = open_channel(command.pipe_output, STDOUT_FILENO);
        auto errors = open_channel(command.pipe_errors, STDERR_FILENO);

        auto arguments = command.arguments;
        const auto& program = command.program;
        arguments.insert(arguments.begin(), program.has_parent_path() ? fs::absolute(program) : program);
        auto environment = environment_for(command);
        const auto argument_pointers = pointers_to(arguments);
        const auto environment_pointers = pointers_to(environment);
        ChildPlan plan{argument_pointers.data(),
                       environment_pointers.data(),
                       command.working_folder.c_str(),
                       {input.childs.get(), output.childs.get(), errors.childs.get()},
                       command.ends_with_launcher};
        start_on_own_thread(plan);

        input_ = std::move(input.ours);
        output_ = std::move(output.ours);
        errors_ = std::move(errors.ours);
    }

    std::uint32_t id() const override { return static_cast<std::uint32_t>(id_); }

    std::size_t read(Stream stream, std::span<char> buffer) override {
        const auto& pipe = stream == Stream::Output ? output_ : errors_;
        const auto length = uninterrupted([&] { return ::read(pipe.get(), buffer.data(), buffer.size()); });
        return length > 0 ? static_cast<std::size_t>(length) : 0;
    }

    bool write_input(std::string_view bytes) override { return input_.write_all(bytes); }
    void close_input() override { input_ = Descriptor{}; }

    int wait() override {
        std::unique_lock lock{outcome_->mutex};
        outcome_->known.wait(lock, [&] { return outcome_->ended; });
        return *outcome_->result();
    }

    std::optional<int> wait_for(Milliseconds limit) override {
        std::unique_lock lock{outcome_->mutex};
        if (!outcome_->known.wait_for(lock, limit, [&] { return outcome_->ended; })) return std::nullopt;
        return outcome_->result();
    }

    void kill_tree() override {
        const std::lock_guard lock{outcome_->mutex};
        if (!outcome_->ended) kill(-id_, SIGKILL);
    }

    void set_priority(Priority priority) override {
        setpriority(PRIO_PGRP, id_, priority == Priority::AboveNormal ? -5 : 5);
    }

private:
    /// The kernel takes the end of the starting thread for the end of the parent, so that thread stays for as
    /// long as the child lives, and reaps it.
    void start_on_own_thread(ChildPlan& plan) {
        std::promise<pid_t> started;
        auto id = started.get_future();
        std::thread{[&plan, started = std::move(started), outcome = outcome_]() mutable {
            const pid_t child = start_child(plan);
            started.set_value(child);
            if (child > 0) wait_for_child(child, *outcome);
        }}.detach();
        id_ = id.get();
        errno = plan.error;
        if (errno != 0) fail_with_errno();
    }

    pid_t id_ = 0;
    Descriptor input_;
    Descriptor output_;
    Descriptor errors_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

}  // namespace

std::unique_ptr<Process> Process::start(const Command& command) {
    return std::make_unique<ChildProcess>(command);
}

}  // namespace qm::platform
