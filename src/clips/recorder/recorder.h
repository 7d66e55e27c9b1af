#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <thread>

#include "base/guarded.h"
#include "clips/recorder/replay_ring.h"

namespace qm::clips {

enum class RecorderState { Paused, Starting, Recording, Error };

constexpr auto names_of(RecorderState /*state*/) {
    using enum RecorderState;
    return std::to_array<std::pair<RecorderState, std::string_view>>(
        {{Paused, "paused"}, {Starting, "starting"}, {Recording, "recording"}, {Error, "error"}});
}

struct RecorderStatus {
    RecorderState state = RecorderState::Paused;
    std::optional<std::string> error;

    static void fields(auto& self, auto&& field) {
        field("state", self.state);
        field("error", self.error);
    }
};

/// Keeps a capture running while recording is wanted, and starts it again when it fails. Any thread may call.
class Recorder {
public:
    using Listener = std::function<void(const RecorderStatus&)>;

    /// Starts the supervising thread, paused. `stop` waits for that thread, so `listener`, which it calls
    /// with every status, must never wait for another.
    void start(Listener listener);
    /// Ends the capture and the thread for good.
    void stop();
    bool is_started() { return thread_.lock()->joinable(); }

    void set_recording(bool on);
    /// Lets a running capture take up changed settings.
    void restart();

    RecorderStatus status() { return status_.copy(); }
    ReplayRing& ring() { return ring_; }

private:
    enum class Command { Start, Pause, Restart, Quit };

    void send(Command command);
    std::optional<Command> receive(Milliseconds limit);

    void supervise();
    // Each of these is one stretch of the thread's life, and answers the command that ended it, if one did.
    Command rest();
    std::optional<Command> record_or_back_off();
    std::optional<Command> record();

    void publish(RecorderStatus status);

    ReplayRing ring_;
    Guarded<RecorderStatus> status_;
    Listener listener_;
    std::atomic<bool> paused_ = true;
    /// Of captures in a row.
    int failures_ = 0;

    std::mutex commands_mutex_;
    std::condition_variable command_sent_;
    std::deque<Command> commands_;
    Guarded<std::thread> thread_;
};

/// The launcher's one recorder. Only the window application starts it.
Recorder& recorder();

}  // namespace qm::clips
