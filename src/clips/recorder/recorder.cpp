/*
 * Runs one supervising thread that either rests while paused or keeps a capture going, trying
 * again after a failure with a growing wait. Other threads only set the paused flag and queue
 * commands, which the supervising thread takes off one by one. A command mostly just ends the
 * current stretch; what comes next is decided by the flag. The failure count belongs to the
 * supervising thread alone and needs no lock.
 */
#include "clips/recorder/recorder.h"

#include <algorithm>

#include "clips/recorder/capture.h"
#include "clips/recorder/recorder_log.h"
#include "platform/system.h"

namespace qm::clips {
namespace {

constexpr auto watch_interval = 500ms;
constexpr auto device_check_interval = 3s;
/// A capture that ran this long was no part of a series of failures.
constexpr auto proven_run = 30s;

// Two seconds more for each failure in a row: 2, 4, 6 and so on up to 14, then 15 from the eighth
// on.
std::chrono::seconds back_off(int failures) {
    return std::chrono::seconds{std::min(2 * failures, 15)};
}

/// Notices when a default device that the capture follows becomes another one.
class DefaultDevices {
public:
    explicit DefaultDevices(const ClipsSettings& settings) {
        // An empty device name stands for the system's default. A device chosen by name is not
        // watched.
        if (settings.game_audio && settings.game_device.empty()) follow(platform::AudioFlow::Output);
        if (settings.mic && settings.mic_device.empty()) follow(platform::AudioFlow::Input);
    }

    bool changed() {
        // The capture loop asks about every half second, but the system is queried only once more
        // than three seconds have passed.
        if (Clock::now() - checked_ <= device_check_interval) return false;
        checked_ = Clock::now();
        return std::ranges::any_of(names_, [](const auto& known) {
            return platform::default_device_name(known.first) != known.second;
        });
    }

private:
    void follow(platform::AudioFlow flow) { names_[flow] = platform::default_device_name(flow); }

    std::map<platform::AudioFlow, std::optional<std::string>> names_;
    Clock::time_point checked_ = Clock::now();
};

}  // namespace

void Recorder::start(Listener listener) {
    // Must be in place before the thread starts, which publishes its first status at once.
    listener_ = std::move(listener);
    thread_.set(std::thread{&Recorder::supervise, this});
}

void Recorder::stop() {
    const auto thread = thread_.lock();
    if (!thread->joinable()) return;
    send(Command::Quit);
    thread->join();
}

void Recorder::set_recording(bool on) {
    // Set before the command goes out, because the thread reads the flag when the command wakes
    // it. The other way round it could start the wrong stretch.
    paused_ = !on;
    send(on ? Command::Start : Command::Pause);
}

void Recorder::restart() {
    send(Command::Restart);
}

void Recorder::send(Command command) {
    const std::lock_guard lock{commands_mutex_};
    commands_.push_back(command);
    command_sent_.notify_one();
}

std::optional<Recorder::Command> Recorder::receive(Milliseconds limit) {
    std::unique_lock lock{commands_mutex_};
    // The condition also catches a command queued before the wait began, and ignores wake-ups
    // without one. An empty answer means that the time ran out.
    if (!command_sent_.wait_for(lock, limit, [&] { return !commands_.empty(); })) return std::nullopt;
    const auto command = commands_.front();
    commands_.pop_front();
    return command;
}

void Recorder::supervise() {
    platform::name_this_thread("recorder");
    for (std::optional<Command> command; command != Command::Quit;) {
        if (command == Command::Restart) failures_ = 0;
        command = paused_ ? rest() : record_or_back_off();
    }
}

Recorder::Command Recorder::rest() {
    failures_ = 0;
    ring_.reset();
    publish({RecorderState::Paused});
    while (true) {
        if (const auto command = receive(1h)) return *command;
    }
}

std::optional<Recorder::Command> Recorder::record_or_back_off() {
    const auto attempt_start = Clock::now();
    try {
        return record();
    } catch (const std::exception& error) {
        const auto message = error_text(error);
        push_recorder_log("capture error: " + message);
        // A capture that fails after 40 seconds counts as the first failure again and waits 2
        // seconds; one that fails sooner adds to the series.
        failures_ = Clock::now() - attempt_start > proven_run ? 1 : failures_ + 1;
        publish({RecorderState::Error, message});
    }
    // Waiting on the queue instead of sleeping lets a command cut the back-off short, so quitting
    // is not held up.
    return receive(back_off(failures_));
}

std::optional<Recorder::Command> Recorder::record() {
    const auto settings = current_clips_settings();
    publish({RecorderState::Starting});
    // Emptied before the new capture can feed it, so that segments of two streams never stand in
    // one replay.
    ring_.reset();
    Capture capture{settings, ring_};
    push_recorder_log("capture started: " + capture.description());

    // An exception from the health check leaves this function, destroys the capture and is counted
    // as a failure by the caller.
    for (DefaultDevices devices{settings}; !devices.changed(); capture.check_health()) {
        // A start command changes nothing while a capture runs; any other ends it.
        if (const auto command = receive(watch_interval); command && command != Command::Start)
            return command;
        if (capture.has_data() && status().state == RecorderState::Starting)
            publish({RecorderState::Recording});
    }
    push_recorder_log("default audio device changed, restarting capture");
    // With no command to answer, the supervisor starts the next capture at once, without back-off
    // or a counted failure.
    return std::nullopt;
}

void Recorder::publish(RecorderStatus status) {
    // Stored first, so that a listener which asks for the status finds the new one.
    status_.set(status);
    listener_(status);
}

Recorder& recorder() {
    static Recorder the_recorder;
    return the_recorder;
}

}  // namespace qm::clips
