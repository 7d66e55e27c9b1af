#include "content/packs/java_arguments.h"

#include <algorithm>

#include "base/text.h"

namespace qm::content {
namespace {

/// Beginnings, in lower case.
constexpr std::string_view dangerous_options[] = {
    // Agents and commands.
    "-javaagent", "-agentlib", "-agentpath", "-xrun", "-xx:on",
    // Files with further options.
    "-xx:flags", "-xx:vmoptionsfile",
    // Other places to load code from.
    "-cp", "-classpath", "--class-path", "-jar", "-xbootclasspath", "--module", "--upgrade-module-path",
    "--patch-module", "--source", "-djava.system.class.loader", "-djava.class.path", "-djava.library.path",
    "-djava.ext.dirs", "-dlog4j.configuration", "-dlog4j2.configuration"};

/// Options whose value may follow as a word of its own.
constexpr std::string_view options_with_value[] = {"--add-opens", "--add-exports", "--add-modules",
                                                   "--add-reads"};

bool is_harmless(const std::string& word, const std::string& previous) {
    // Quotes vanish when the arguments are split, so they could disguise anything.
    if (contains(word, "\"") || word.starts_with('@')) return false;
    // Any other bare word would be taken for the class to run.
    if (!word.starts_with('-')) return std::ranges::count(options_with_value, previous) > 0;
    const auto option = to_ascii_lower(word);
    return option != "-p" && option != "-m" &&
           std::ranges::none_of(dangerous_options, [&](auto start) { return option.starts_with(start); });
}

}  // namespace

std::string harmless_java_arguments(std::string_view arguments) {
    std::vector<std::string> kept;
    for (auto& word : split_words(arguments)) {
        if (is_harmless(word, kept.empty() ? "" : kept.back())) kept.push_back(std::move(word));
    }
    return join(kept, " ");
}

}  // namespace qm::content
