// A program for tests to start. Its first argument says what it does; see main.

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "base/console.h"
#include "base/files.h"
#include "base/json.h"
#include "base/tasks.h"
#include "platform/disk.h"
#include "platform/process.h"
#include "platform/system.h"

namespace {

using namespace qm;
using namespace qm::platform;

// Flushes at once, because a parent may wait for these bytes while this program goes on running.
void print(std::FILE* stream, std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

void echo_input() {
    // Ends when the parent closes the input, which also lets "launch" stay alive until told to
    // leave. An int keeps the byte 255 apart from EOF.
    for (int byte = 0; (byte = std::getchar()) != EOF;) std::putchar(byte);
}

void report(const std::vector<std::string>& arguments) {
    print_line(Json{{"arguments", arguments},
                    {"folder", to_text(fs::current_path())},
                    {"extra", environment_variable("EXTRA").value_or("")}}
                   .dump());
}

}  // namespace

int main(int argc, char** argv) {
    auto arguments = start_process(argc, argv);
    arguments.erase(arguments.begin());
    // A first argument that names no job leads to `report`, so tests can pass nearly any text.
    const auto job = arguments.empty() ? "" : arguments[0];

    if (job == "exit") {
        end_process(std::stoi(arguments.at(1)));
    } else if (job == "echo") {
        echo_input();
    } else if (job == "flood") {
        // Errors go first: a parent that read only the output to its end would leave this write
        // stuck.
        for (auto* stream : {stderr, stdout}) print(stream, std::string(300'000, '\n'));
    } else if (job == "read") {
        print(stdout, read_file(to_path(arguments.at(1))));
    } else if (job == "hold") {
        const auto held = ExclusiveFile::open(to_path(arguments.at(1)));
        // Written once the file is held, so the text tells a test that the hold is in place.
        held->append("held");
        // Far longer than the minute that `eventually` allows, so the file comes free in time only
        // if this process is ended.
        std::this_thread::sleep_for(10min);
    } else if (job == "launch") {
        Process::start({.program = executable_path(),
                        .arguments = {"hold", arguments.at(1)},
                        .ends_with_launcher = true});
        echo_input();
    } else if (job == "fork") {
        print(stdout, "a\377\r\nrest");
        // The C library's way, like a program that knows nothing of ours.
        set_environment_variable("HELD", arguments.at(1));
        const auto is_windows = current_system() == System::Windows;
        // The paths travel in variables, so the command text needs no escaping of them. On Windows
        // cmd strips the outermost pair of quotes.
        set_environment_variable("CHILD", to_text(executable_path()));
        end_process(std::system(is_windows ? R"(""%CHILD%" hold "%HELD%"")" : R"("$CHILD" hold "$HELD")"));
    } else {
        report(arguments);
    }
    end_process(0);
}
