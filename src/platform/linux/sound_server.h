#pragma once

#include <pulse/pulseaudio.h>

#include <functional>
#include <memory>

#include "base/clock.h"
#include "base/stop.h"
#include "platform/audio.h"

namespace qm::platform {

struct SoundDevice {
    /// As people see it.
    std::string name;
    /// The source to record: for an output, its monitor.
    std::string source;
    AudioFormat format;
    bool is_default = false;
};

/// A connection to PulseAudio, or to PipeWire in its place, for one thread at a time. Whatever waits throws
/// once the connection is five seconds old.
class SoundServer {
public:
    SoundServer();

    pa_context* context() const { return context_.get(); }
    std::vector<SoundDevice> devices(AudioFlow flow);

    void wait_until(const std::function<bool()>& done);
    /// Delivers callbacks until `stop` is requested.
    void serve(const StopToken& stop);
    [[noreturn]] void fail_with_reason() const;

private:
    void finish(pa_operation* operation);
    std::string default_name(AudioFlow flow);

    Clock::time_point deadline_ = Clock::now() + 5s;
    std::unique_ptr<pa_mainloop, void (*)(pa_mainloop*)> loop_;
    std::unique_ptr<pa_context, void (*)(pa_context*)> context_;
};

}  // namespace qm::platform
