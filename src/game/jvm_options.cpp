/*
 * Turns memory and collector settings into JVM flags, cuts typed text into arguments, and writes
 * arguments as the text of an argument file. tuning_arguments reads the player's own arguments
 * only to see whether they name a collector, and doesn't add them to its result. The functions
 * share no state.
 */
#include "game/jvm_options.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace qm::game {
namespace {

bool chooses_collector(const std::string& argument) {
    static const Arguments collectors{"Serial", "Parallel", "ParallelOld", "ConcMarkSweep",
                                      "G1",     "Z",        "Shenandoah",  "Epsilon"};
    return std::ranges::any_of(collectors,
                               [&](const auto& name) { return argument == "-XX:+Use" + name + "GC"; });
}

Arguments collector_arguments(const JvmOptions& options) {
    // Java refuses to start with two collectors.
    if (std::ranges::any_of(options.user_arguments, chooses_collector)) return {};

    // Any text but "zgc" and "g1" leaves the choice to memory: 4096 MB asks for ZGC, 4095 MB for
    // G1. Before Java 21 even "zgc" ends at the G1 flags.
    const bool wants_zgc = options.gc == "zgc" || (options.gc != "g1" && options.ram_mb >= 4096);
    if (wants_zgc && options.java_major >= 23) return {"-XX:+UseZGC"};
    if (wants_zgc && options.java_major >= 21) return {"-XX:+UseZGC", "-XX:+ZGenerational"};
    // G1NewSizePercent is experimental, and Java refuses it unless the unlocking flag stands
    // before it.
    return {"-XX:+UnlockExperimentalVMOptions", "-XX:+UseG1GC",
            "-XX:G1NewSizePercent=20",          "-XX:G1ReservePercent=20",
            "-XX:MaxGCPauseMillis=50",          "-XX:G1HeapRegionSize=32M"};
}

}  // namespace

Arguments tuning_arguments(const JvmOptions& options) {
    Arguments arguments{fmt::format("-Xmx{}M", options.ram_mb), "-Dfile.encoding=UTF-8",
                        "-Dstdout.encoding=UTF-8", "-Dstderr.encoding=UTF-8"};
    std::ranges::move(collector_arguments(options), std::back_inserter(arguments));
    return arguments;
}

Arguments split_arguments(std::string_view text) {
    // Starts with one empty argument so that back() is valid; the empty ones that repeated spaces
    // leave are erased at the end.
    Arguments arguments{""};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && contains(" \t\r\n", {&c, 1})) {
            arguments.emplace_back();
        } else {
            arguments.back() += c;
        }
    }
    std::erase(arguments, "");
    return arguments;
}

std::string argument_file_text(const Arguments& arguments) {
    std::string text;
    for (const auto& argument : arguments) {
        // Backslashes go first, or those put before quotes would be doubled too.
        text += "\"" + replace_all(replace_all(argument, "\\", "\\\\"), "\"", "\\\"") + "\"\n";
    }
    return text;
}

}  // namespace qm::game
