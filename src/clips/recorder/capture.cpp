#include "clips/recorder/capture.h"

#include <algorithm>

#include "base/text.h"
#include "clips/recorder/recorder_log.h"
#include "core/language.h"
#include "platform/system.h"

namespace qm::clips {
namespace {

using platform::AudioFlow;

constexpr std::size_t tail_lines = 40;
constexpr auto patience_for_first_data = 15s;
constexpr auto patience_for_more_data = 6s;
/// 512 transport-stream packets of 188 bytes: one lock of the ring for each read.
constexpr std::size_t read_block = 512 * 188;

bool contains_any(std::string_view line, std::initializer_list<std::string_view> pieces) {
    return std::ranges::any_of(pieces, [&](std::string_view piece) { return contains(line, piece); });
}

fs::path capture_program(const ClipsSettings& settings) {
    if (auto ffmpeg = find_ffmpeg(settings.ffmpeg_path)) return *ffmpeg;
    throw ErrorChain{tr("{} nenalezen – nastav cestu v Nastavení", "{} not found – set its path in Settings",
                        program_name("ffmpeg", platform::current_system()))};
}

platform::ScreenArea area_of_monitor(std::uint32_t index) {
    for (const auto& monitor : platform::monitors()) {
        if (monitor.index == index) return monitor.area;
    }
    throw ErrorChain{tr("monitor {} není připojený – vyber jiný v Nastavení",
                        "monitor {} is not connected – pick another in Settings", index + 1)};
}

CapturePlan plan_picture(const ClipsSettings& settings, const fs::path& ffmpeg) {
    CapturePlan plan{.system = platform::current_system(), .settings = settings};
    if (plan.system == System::Windows) return plan;

    const auto display = platform::capture_display();
    if (!display) {
        throw ErrorChain{tr("nahrávání obrazovky potřebuje X11, na Waylandu nefunguje",
                            "screen capture needs X11, it does not work under Wayland")};
    }
    plan.display = *display;
    plan.area = area_of_monitor(settings.monitor);
    plan.uses_nvenc = nvenc_available(ffmpeg);
    return plan;
}

/// When the screen was opened, if this is the first line that tells.
std::optional<Clock::time_point> screen_opened_at(std::string_view line) {
    if (contains(line, "Opened dxgi output")) return Clock::now();
    constexpr std::string_view first_input = "  Duration: N/A, start: ";
    if (!line.starts_with(first_input)) return std::nullopt;

    // X11 frames carry the time of day, so it does not matter how late a busy machine gets this line to us.
    const auto stamp = parse_number<double>(split(line.substr(first_input.size()), ",").front());
    const auto age = WallClock::now().time_since_epoch() - Seconds{stamp.value_or(0)};
    const bool is_time_of_day = age > 0s && age < patience_for_first_data;
    return Clock::now() - std::chrono::duration_cast<Clock::duration>(is_time_of_day ? age : age.zero());
}

std::string next_pipe_stem() {
    static std::atomic<unsigned> capture_counter = 0;
    return fmt::format("zerorezezore_{}_{}", platform::own_process_id(), capture_counter++);
}

}  // namespace

Capture::Capture(const ClipsSettings& settings, ReplayRing& ring) {
    const auto program = capture_program(settings);
    auto plan = plan_picture(settings, program);
    const auto pipes = next_pipe_stem();
    if (settings.game_audio)
        plan.game = start_source(AudioFlow::Output, settings.game_device, pipes + "_game");
    if (settings.mic) plan.mic = start_source(AudioFlow::Input, settings.mic_device, pipes + "_mic");
    description_ = describe_capture(plan);

    ffmpeg_ = platform::Process::start({.program = program,
                                        .arguments = capture_arguments(plan),
                                        .pipe_output = true,
                                        .pipe_errors = true,
                                        .ends_with_launcher = true});
    ffmpeg_->set_priority(platform::Priority::BelowNormal);
    platform::lower_gpu_priority(ffmpeg_->id());

    ring.reset({plan.game.has_value(), plan.mic.has_value(), plan.uses_nvenc});
    last_data_ = Clock::now();
    try {
        stream_reader_ = std::jthread{[this, &ring] {
            platform::name_this_thread("ts-reader");
            read_stream(ring);
        }};
        log_reader_ = std::jthread{[this] {
            platform::name_this_thread("ffmpeg-log");
            platform::read_lines(*ffmpeg_, platform::Stream::Errors,
                                 std::bind_front(&Capture::take_log_line, this));
        }};
    } catch (const std::exception& error) {
        // No destructor runs for a half-made capture, and a reader that started waits for the end of its
        // pipe.
        end_ffmpeg();
        throw ErrorChain{error_text(error)};
    }
}

Capture::~Capture() {
    end_ffmpeg();
}

void Capture::end_ffmpeg() {
    // The readers and the audio writers all end by themselves once their pipes are broken.
    ffmpeg_->kill_tree();
    try {
        ffmpeg_->wait();
    } catch (const std::exception&) {
        // The system has let go of it already.
    }
}

std::optional<AudioInput> Capture::start_source(AudioFlow flow, const std::string& device,
                                                const std::string& pipe_name) {
    try {
        sources_.push_back(std::make_unique<AudioSource>(flow, device, pipe_name, capture_start_));
        return AudioInput{sources_.back()->address(), sources_.back()->format()};
    } catch (const std::exception& error) {
        const auto* const source = flow == AudioFlow::Output ? "game audio" : "microphone";
        push_recorder_log(fmt::format("{} unavailable: {}", source, error_text(error)));
        return std::nullopt;
    }
}

void Capture::read_stream(ReplayRing& ring) {
    std::vector<char> buffer(read_block);
    while (const auto length = ffmpeg_->read(platform::Stream::Output, buffer)) {
        ring.feed({buffer.data(), length});
        last_data_ = Clock::now();
        has_data_ = true;
    }
}

void Capture::take_log_line(std::string line) {
    // "Probed" follows the opening of the screen, and is nearer to the first frame where it comes at all.
    if (contains(line, "Probed")) capture_start_.set(Clock::now());
    if (!capture_start_.copy()) capture_start_.set(screen_opened_at(line));

    // Without their first letters the words match in either case.
    if (contains_any(line, {"rror", "ailed", "arning", "Opened dxgi output"})) {
        push_recorder_log("ffmpeg: " + line);
    }
    const auto tail = stderr_tail_.lock();
    tail->push_back(std::move(line));
    if (tail->size() > tail_lines) tail->pop_front();
}

void Capture::check_health() {
    if (const auto exit_code = ffmpeg_->wait_for(0ms)) {
        // Its last lines may still be in the pipe.
        std::this_thread::sleep_for(100ms);
        throw ErrorChain{exit_message(*exit_code, stderr_tail_.copy())};
    }
    if (std::ranges::any_of(sources_, &AudioSource::lost)) {
        throw ErrorChain{tr("audio zařízení se odpojilo", "an audio device was disconnected")};
    }
    if (Clock::now() - last_data_.load() > (has_data_ ? patience_for_more_data : patience_for_first_data)) {
        throw ErrorChain{tr("nahrávání se zaseklo (žádná data)", "recording stalled (no data)")};
    }
}

std::string exit_message(int exit_code, const std::deque<std::string>& stderr_tail) {
    std::vector<std::string> reasons;
    for (const auto& line : stderr_tail) {
        if (contains_any(line, {"rror", "ailed", "nvalid"})) reasons.push_back(line);
        if (reasons.size() > 2) reasons.erase(reasons.begin());
    }
    // Windows' own codes have the highest bit set, and are known in hexadecimal.
    const auto code = exit_code < 0 ? fmt::format("{:#x}", static_cast<std::uint32_t>(exit_code))
                                    : std::to_string(exit_code);
    const auto why = reasons.empty() ? "" : ": " + join(reasons, " | ");
    return tr("ffmpeg skončil (exit code: {}){}", "ffmpeg exited (exit code: {}){}", code, why);
}

}  // namespace qm::clips
