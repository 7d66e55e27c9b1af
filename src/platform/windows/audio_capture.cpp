#include <audioclient.h>

#include <atomic>
#include <future>
#include <thread>

#include "base/error.h"
#include "base/tasks.h"
#include "platform/system.h"
#include "platform/windows/audio_devices.h"

namespace qm::platform {
namespace {

/// In units of 100 ns: a fifth of a second, so that a busy game costs no samples.
constexpr REFERENCE_TIME buffer_length = 2'000'000;

/// A running stream of float samples, which belongs to the thread that opened it.
class DeviceStream {
public:
    DeviceStream(AudioFlow flow, const std::string& device_name) {
        const auto device = find_audio_device(flow, device_name);
        if (!device) fail("audio device not found");
        check(device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, &client_));

        WAVEFORMATEX* answer = nullptr;
        with_context("audio config", [&] { check(client_->GetMixFormat(&answer)); });
        const ComMemory<WAVEFORMATEX> mix{answer};
        format_ = {mix->nSamplesPerSec, mix->nChannels};

        DWORD flags = flow == AudioFlow::Output ? AUDCLNT_STREAMFLAGS_LOOPBACK : 0;
        if (turn_to_float(*mix)) flags |= AUDCLNT_STREAMFLAGS_AUTOCONVERTPCM;
        check(client_->Initialize(AUDCLNT_SHAREMODE_SHARED, flags, buffer_length, 0, mix.get(), nullptr));
        check(client_->GetService(IID_PPV_ARGS(&capture_)));
        check(client_->Start());
    }

    ~DeviceStream() { client_->Stop(); }

    AudioFormat format() const { return format_; }

    /// Hands over all that has been recorded. Throws once the device is gone.
    void drain(const AudioCapture::Sink& sink) {
        for (UINT32 frames = 0; check(capture_->GetNextPacketSize(&frames)), frames > 0;) {
            BYTE* bytes = nullptr;
            DWORD flags = 0;
            check(capture_->GetBuffer(&bytes, &frames, &flags, nullptr, nullptr));
            const std::size_t count = frames * format_.channels;
            if (flags & AUDCLNT_BUFFERFLAGS_SILENT) {
                sink(std::vector<float>(count), format_);
            } else {
                sink({reinterpret_cast<const float*>(bytes), count}, format_);
            }
            check(capture_->ReleaseBuffer(frames));
        }
    }

private:
    /// False when the samples are floats already, as those of the system's mixer nearly always are.
    static bool turn_to_float(WAVEFORMATEX& format) {
        constexpr WORD bits = 32;
        bool changed = std::exchange(format.wBitsPerSample, bits) != bits;
        if (format.wFormatTag == WAVE_FORMAT_EXTENSIBLE) {
            auto& extended = reinterpret_cast<WAVEFORMATEXTENSIBLE&>(format);
            // The identifiers of the sample types differ only in their first number, which is the plain tag.
            changed |= extended.SubFormat.Data1 != WAVE_FORMAT_IEEE_FLOAT;
            extended.SubFormat.Data1 = WAVE_FORMAT_IEEE_FLOAT;
            extended.Samples.wValidBitsPerSample = bits;
        } else {
            changed |= format.wFormatTag != WAVE_FORMAT_IEEE_FLOAT;
            format.wFormatTag = WAVE_FORMAT_IEEE_FLOAT;
        }
        format.nBlockAlign = format.nChannels * sizeof(float);
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        return changed;
    }

    Apartment apartment_{COINIT_MULTITHREADED};
    ComPtr<IAudioClient> client_;
    ComPtr<IAudioCaptureClient> capture_;
    AudioFormat format_;
};

/// What the recording thread works with. It may outlive a capture whose device never answered.
struct Recording {
    AudioFlow flow;
    std::string device_name;
    AudioCapture::Sink sink;
    std::promise<AudioFormat> started;
    std::atomic<bool> lost = false;
};

void record(const StopToken& stop, const std::shared_ptr<Recording>& recording) {
    name_this_thread("audio-stream");
    std::optional<DeviceStream> stream;
    try {
        stream.emplace(recording->flow, recording->device_name);
        recording->started.set_value(stream->format());
        while (sleep_unless_stopped(10ms, stop)) stream->drain(recording->sink);
    } catch (const ErrorChain&) {
        recording->lost = true;
        if (!stream) recording->started.set_exception(std::current_exception());
    }
}

class WasapiCapture : public AudioCapture {
public:
    explicit WasapiCapture(std::shared_ptr<Recording> recording) : recording_{std::move(recording)} {
        auto started = recording_->started.get_future();
        thread_ =
            StoppableThread{[recording = recording_](const StopToken& stop) { record(stop, recording); }};
        if (started.wait_for(5s) == std::future_status::timeout) {
            thread_.request_stop();
            thread_.detach();
            fail("audio device timed out");
        }
        format_ = started.get();
    }

    AudioFormat format() const override { return format_; }
    bool lost() const override { return recording_->lost; }

private:
    std::shared_ptr<Recording> recording_;
    AudioFormat format_;
    StoppableThread thread_;
};

}  // namespace

std::unique_ptr<AudioCapture> AudioCapture::start(AudioFlow flow, const std::string& device_name, Sink sink) {
    return std::make_unique<WasapiCapture>(
        std::shared_ptr<Recording>{new Recording{flow, device_name, std::move(sink)}});
}

}  // namespace qm::platform
