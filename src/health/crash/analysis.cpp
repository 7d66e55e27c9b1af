/*
 * Turns the game's output and a fresh crash report into a diagnosis. analyze_crash_files joins
 * both into one text, output first, and that text feeds the rule lookup, the search for a suspect
 * and the excerpt. Reports older than ten minutes are left out, which keeps an earlier crash from
 * explaining this one.
 */
#include "health/crash/analysis.h"

#include <re2/re2.h>

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/language.h"
#include "health/crash/rules.h"
#include "health/game_files.h"

namespace qm::health {
namespace {

constexpr auto longest_report_age = 600s;
constexpr std::size_t excerpt_lines = 12;
constexpr std::size_t longest_quote = 300;

std::vector<fs::path> crash_reports(const fs::path& game_folder) {
    return entries_of(game_folder / "crash-reports");
}

std::optional<fs::path> recent_crash_file(const fs::path& game_folder) {
    std::optional<fs::path> newest;
    auto newest_time = WallClock::time_point::min();
    for (const auto& file : crash_reports(game_folder)) {
        const auto time = modified_time(file);
        if (file.extension() != ".txt" || !time || *time < newest_time) continue;
        newest = file;
        newest_time = *time;
    }
    // Without a file, newest_time is still the clock's minimum, which must not enter the
    // subtraction below.
    if (!newest) return std::nullopt;
    // Rounding down rather than towards zero turns half a second in the future into -1 s, which is
    // refused. An age of 600.9 s still counts as 600 s.
    const auto age = std::chrono::floor<std::chrono::seconds>(WallClock::now() - newest_time);
    return age >= 0s && age <= longest_report_age ? newest : std::nullopt;
}

std::optional<std::string> find_suspect(const std::string& text) {
    static const RE2 crash_mod_patterns[] = {
        R"(Suspected Mods?: ([^\n,]+))", R"(Mod File: .*[/\\]([^/\\]+\.jar))",
        R"(Failure message: (.+?) \()",  R"(from mod ([a-z0-9_\-]+))",
        R"(Mod '([^']+)' \()",
    };
    // The order of the patterns decides, not the place in the text. "Suspected Mods: Foo, Bar"
    // gives "Foo", as the capture ends at the comma.
    for (const auto& pattern : crash_mod_patterns) {
        std::string name;
        if (RE2::PartialMatch(text, pattern, &name))
            return std::string{first_chars(trim(name), longest_quote)};
    }
    return std::nullopt;
}

std::vector<std::string> telling_lines(const std::string& text) {
    static const RE2 telling{"(?i)error|exception|caused by|failed|requires|missing|incompatible"};
    std::vector<std::string> lines;
    for (const auto& line : split_lines(text)) {
        if (!RE2::PartialMatch(line, telling)) continue;
        // The crash report repeats the output's errors: each line is quoted once.
        auto quote = std::string{first_chars(line, longest_quote)};
        // The shortened quotes are compared, so lines that differ only after the cut count as one.
        if (std::find(lines.begin(), lines.end(), quote) != lines.end()) continue;
        lines.push_back(std::move(quote));
        if (lines.size() == excerpt_lines) break;
    }
    return lines;
}

}  // namespace

CrashReport analyze_crash_files(const std::vector<std::string>& lines, const fs::path& game_folder) {
    CrashReport report;
    auto text = join(lines, "\n");
    const auto file = recent_crash_file(game_folder);
    if (const auto content = file ? try_read_text(*file) : std::nullopt) {
        // Set only once the report has been read, so a file named here is one whose text was used.
        report.crash_file = file;
        text += '\n' + *content;
    }

    const auto& rule = first_matching_rule(text);
    report.title = tr(rule.czech_title, rule.english_title);
    report.detail = tr(rule.czech_advice, rule.english_advice);
    report.suspect = find_suspect(text);
    report.excerpt = telling_lines(text);
    return report;
}

bool has_crash_reports(const fs::path& game_folder) {
    // Here an entry counts whatever its extension or age.
    return !crash_reports(game_folder).empty();
}

}  // namespace qm::health
