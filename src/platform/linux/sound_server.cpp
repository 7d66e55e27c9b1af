/*
 * Runs a PulseAudio main loop by hand on the calling thread. The constructor connects and waits
 * until the context is ready; from then on a query starts an asynchronous operation, and finish()
 * turns the loop until it is over, while callbacks fill a local object of the query. Callbacks run
 * only while the loop is being turned, so those objects need no lock but must outlive the
 * operation. serve() turns the same loop without the deadline.
 */
#include "platform/linux/sound_server.h"

#include "base/error.h"
#include "base/guarded.h"
#include "base/stop.h"
#include "base/text.h"

namespace qm::platform {
namespace {

struct DeviceListing {
    std::string default_name;
    std::vector<SoundDevice> devices;

    void add(const auto& device, const char* source) {
        // PulseAudio's strings last only as long as the callback, so they are copied here. A
        // device without a description is shown by its technical name.
        devices.push_back({.name = lossy_utf8(device.description ? device.description : device.name),
                           .source = source,
                           .format = {device.sample_spec.rate, device.sample_spec.channels},
                           .is_default = device.name == default_name});
    }
};

void add_output(pa_context* /*context*/, const pa_sink_info* sink, int /*is_last*/, void* listing) {
    // One more call with a null entry ends the list, whether it succeeded or failed.
    if (sink) static_cast<DeviceListing*>(listing)->add(*sink, sink->monitor_source_name);
}

void add_input(pa_context* /*context*/, const pa_source_info* source, int /*is_last*/, void* listing) {
    // Without a microphone the default source is an output's monitor, which would record the game twice.
    if (!source || source->monitor_of_sink != PA_INVALID_INDEX) return;
    static_cast<DeviceListing*>(listing)->add(*source, source->name);
}

void close_context(pa_context* context) {
    pa_context_disconnect(context);
    pa_context_unref(context);
}

}  // namespace

// The context uses the loop's API, so it has to go first: members are destroyed in reverse order,
// and loop_ is declared before context_.
SoundServer::SoundServer()
    : loop_{pa_mainloop_new(), pa_mainloop_free},
      context_{pa_context_new(pa_mainloop_get_api(loop_.get()), "Quelmar Client"), close_context} {
    // The flag keeps the library from starting a server when none is running. Success here means
    // only that connecting has begun, hence the wait.
    if (pa_context_connect(context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) fail_with_reason();
    wait_until([&] { return pa_context_get_state(context()) == PA_CONTEXT_READY; });
}

std::vector<SoundDevice> SoundServer::devices(AudioFlow flow) {
    // The default name must be known before the listing starts, because add() compares each device
    // with it.
    DeviceListing listing{default_name(flow)};
    finish(flow == AudioFlow::Output ? pa_context_get_sink_info_list(context(), add_output, &listing)
                                     : pa_context_get_source_info_list(context(), add_input, &listing));
    return listing.devices;
}

void SoundServer::wait_until(const std::function<bool()>& done) {
    // Limits a poll to 0.1 seconds, so the deadline is still noticed when the server sends
    // nothing.
    constexpr int longest_poll_microseconds = 100'000;
    while (!done()) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context()))) fail_with_reason();
        if (Clock::now() > deadline_) fail("audio device timed out");
        pa_mainloop_prepare(loop_.get(), longest_poll_microseconds);
        pa_mainloop_poll(loop_.get());
        pa_mainloop_dispatch(loop_.get());
    }
}

void SoundServer::serve(const StopToken& stop) {
    // This may run on the thread that requests the stop; waking the loop is something PulseAudio
    // allows from another thread.
    const StopCallback wake{stop, [&] { pa_mainloop_wakeup(loop_.get()); }};
    // Preparing swallows a wake-up that came before it, so the stop is looked at between that and the poll.
    while (pa_mainloop_prepare(loop_.get(), -1) >= 0 && !stop.stop_requested()) {
        pa_mainloop_poll(loop_.get());
        pa_mainloop_dispatch(loop_.get());
    }
}

void SoundServer::fail_with_reason() const {
    fail("sound server: {}", pa_strerror(pa_context_errno(context())));
}

void SoundServer::finish(pa_operation* operation) {
    if (!operation) fail_with_reason();
    const Finally release{[&] { pa_operation_unref(operation); }};
    // A cancelled operation ends the wait too, and a refused one counts as done, so an empty
    // result is no proof of success.
    wait_until([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
}

std::string SoundServer::default_name(AudioFlow flow) {
    using Names = std::pair<std::string, std::string>;
    const auto take = [](pa_context* /*context*/, const pa_server_info* server, void* names) {
        // Null when the request failed; both names then stay empty.
        if (!server) return;
        *static_cast<Names*>(names) = {server->default_sink_name ? server->default_sink_name : "",
                                       server->default_source_name ? server->default_source_name : ""};
    };
    Names names;
    finish(pa_context_get_server_info(context(), take, &names));
    return flow == AudioFlow::Output ? names.first : names.second;
}

}  // namespace qm::platform
