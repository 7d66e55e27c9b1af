// usage: fuzz-TARGET SECONDS CORPUS_FOLDER [LIBFUZZER_OPTION...]
//        fuzz-TARGET FILE   (takes that one input again)

#include <cstdio>

#include "base/tasks.h"
#include "base/text.h"
#include "fuzz/target.h"
#include "platform/system.h"
#include "support/home.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*take)(const std::uint8_t*, std::size_t));

namespace qm::fuzz {
namespace {

/// However slow the machine is, a run gets past its seeds.
constexpr std::uint64_t fewest_runs = 100;

std::optional<TemporaryFolder> home;
Clock::time_point end_time;
std::uint64_t runs = 0;

/// Whatever an input asks for, no service is reached and no program is found.
void shut_out_the_world() {
    test::use_home(home.emplace().path());
    for (const auto* name : {"http_proxy", "https_proxy"})
        platform::set_environment_variable(name, "http://127.0.0.1:1");
    for (const auto* name : {"no_proxy", "NO_PROXY", "QM_CONFIG"})
        platform::set_environment_variable(name, std::nullopt);
    platform::set_environment_variable("PATH", to_text(home->path()));
    update_settings([](Settings& settings) { settings.data_dir = to_text(home->path() / "data"); });
    set_task_failure_handler([](const std::string&) { std::abort(); });
}

[[noreturn]] void finish() {
    fmt::print("{} runs, no fault\n", runs);
    home.reset();
    end_process(0);
}

int run_once(const std::uint8_t* bytes, std::size_t length) noexcept {
    // libFuzzer's own time limit would leave through `exit`, which the launcher's tasks do not expect.
    if (runs >= fewest_runs && Clock::now() > end_time) finish();
    take({bytes, bytes + length});
    ++runs;
    return 0;
}

void run_fuzzer(const std::vector<std::string>& arguments) {
    end_time = Clock::now() + std::chrono::seconds{parse_number<int>(arguments.at(1)).value()};
    const auto& corpus = arguments.at(2);
    for (int number = 0; const auto& seed : seeds())
        write_file(to_path(fmt::format("{}/seed-{}", corpus, ++number)), seed);

    // The launcher's log is silenced; the sanitizers' reports are not.
    std::vector<std::string> options{arguments[0],
                                     "-close_fd_mask=2",
                                     "-timeout=120",
                                     "-max_len=8192",
                                     "-malloc_limit_mb=256",
                                     "-detect_leaks=0",
                                     "-artifact_prefix=" + corpus + "-"};
    options.insert(options.end(), arguments.begin() + 2, arguments.end());
    std::vector<char*> pointers;
    for (auto& option : options) pointers.push_back(option.data());
    auto count = static_cast<int>(pointers.size());
    auto* list = pointers.data();
    LLVMFuzzerRunDriver(&count, &list, run_once);
}

}  // namespace
}  // namespace qm::fuzz

int main(int argc, char** argv) {
    using namespace qm;
    const auto arguments = platform::start_process(argc, argv);
    fuzz::shut_out_the_world();
    if (arguments.size() == 2) {
        fuzz::take(read_file(to_path(arguments[1])));
        ++fuzz::runs;
    } else {
        fuzz::run_fuzzer(arguments);
    }
    fuzz::finish();
}
