#include "clips/ffmpeg.h"

#include <thread>

#include "base/files.h"
#include "base/guarded.h"
#include "base/text.h"
#include "clips/settings.h"
#include "core/language.h"
#include "platform/folders.h"
#include "platform/system.h"

namespace qm::clips {
namespace {

std::optional<fs::path> if_file(fs::path candidate) {
    if (!is_file(candidate)) return std::nullopt;
    return candidate;
}

std::optional<fs::path> find_in_winget(const fs::path& program) {
    const auto local_data = platform::local_data_folder();
    if (!local_data) return std::nullopt;
    try {
        for (const auto& package : list_folder(*local_data / "Microsoft" / "WinGet" / "Packages")) {
            if (!is_folder(package) || !contains(to_lower(file_name_of(package)), "ffmpeg")) continue;
            for (const auto& build : list_folder(package)) {
                if (auto found = if_file(build.path() / "bin" / program)) return found;
            }
        }
    } catch (const std::exception&) {
        // A folder that cannot be listed holds no ffmpeg that we could run.
    }
    return std::nullopt;
}

std::jthread feed(platform::Process& process, const std::vector<std::string_view>& input) {
    return std::jthread{[&process, &input] {
        for (const auto piece : input) {
            if (!process.write_input(piece)) break;
        }
        process.close_input();
    }};
}

std::vector<std::string> last_error_lines(platform::Process& process) {
    std::vector<std::string> lines;
    platform::read_lines(process, platform::Stream::Errors, [&](std::string line) {
        if (!is_blank(line)) lines.push_back(std::move(line));
        if (lines.size() > 3) lines.erase(lines.begin());
    });
    return lines;
}

bool try_nvenc(const fs::path& ffmpeg) {
    try {
        // Some cards refuse pictures much smaller than this one.
        run_ffmpeg(ffmpeg, {"-f", "lavfi", "-i", "color=black:s=256x256:r=5:d=0.2", "-frames:v", "3", "-c:v",
                            "hevc_nvenc", "-f", "null", "-"});
        return true;
    } catch (const ErrorChain&) {
        return false;
    }
}

}  // namespace

std::optional<fs::path> find_ffmpeg(const std::string& configured) {
    if (!is_blank(configured)) return if_file(to_path(trim(configured)));
    const auto program = to_path(program_name("ffmpeg", platform::current_system()));
    if (auto beside = if_file(platform::executable_path().parent_path() / program)) return beside;
    if (auto on_path = platform::find_program("ffmpeg")) return on_path;
    return find_in_winget(program);
}

fs::path require_ffmpeg(const std::string& configured) {
    auto ffmpeg = find_ffmpeg(configured);
    if (!ffmpeg) throw Refusal{tr("ffmpeg nenalezen", "ffmpeg not found")};
    return *ffmpeg;
}

fs::path require_ffmpeg() {
    return require_ffmpeg(current_clips_settings().ffmpeg_path);
}

bool nvenc_available(const fs::path& ffmpeg) {
    static Guarded<std::map<fs::path, bool>> answers;
    const auto known = answers.lock();
    if (!known->contains(ffmpeg)) known->emplace(ffmpeg, try_nvenc(ffmpeg));
    return known->at(ffmpeg);
}

void run_ffmpeg(const fs::path& ffmpeg, const Arguments& arguments, const FfmpegJob& job) {
    Arguments all{"-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", "-y"};
    append(all, arguments);
    const auto process = platform::Process::start({.program = ffmpeg,
                                                   .arguments = std::move(all),
                                                   .working_folder = job.working_folder,
                                                   .pipe_input = !job.input.empty(),
                                                   .pipe_output = job.on_output_line != nullptr,
                                                   .pipe_errors = true,
                                                   .ends_with_launcher = true});
    if (job.priority) process->set_priority(*job.priority);

    // Each stream has a thread: ffmpeg stops for good at any one pipe that is not served.
    std::jthread feeder;
    std::jthread output_reader;
    if (!job.input.empty()) feeder = feed(*process, job.input);
    if (job.on_output_line) {
        output_reader = std::jthread{
            [&] { platform::read_lines(*process, platform::Stream::Output, job.on_output_line); }};
    }
    const auto errors = last_error_lines(*process);
    if (const int code = process->wait(); code != 0) {
        throw ErrorChain{errors.empty() ? fmt::format("exit code: {}", code) : join(errors, "\n")};
    }
}

}  // namespace qm::clips
