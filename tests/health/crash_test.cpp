/*
 * Feeds output lines and crash reports to analyze_crash_files and checks the cause, the suspect
 * and the excerpt that come back. The lines are passed in directly, while the report is looked up
 * in the crash-reports folder of the game, so those tests write files there and set their times.
 * The last test bounds the size of the answer for huge and malformed output.
 */
#include "base/text.h"
#include "health/crash/analysis.h"
#include "modded_instance.h"

namespace qm::health {
namespace {

using Crash = ModdedInstance;

TEST_F(Crash, TheFirstRuleThatMatchesAnywhereNamesTheCause) {
    // The order of the rules decides, not the order of the lines: in the first case memory wins
    // although the Mixin error is printed before it. The lower-case error name matches no rule and
    // gets the general title. An access violation with the driver on a separate line counts as a
    // native crash.
    const std::pair<Texts, std::string> cases[] = {
        {{"MixinApplyError", "java.lang.OutOfMemoryError"}, "Out of memory (RAM)"},
        {{"outofmemoryerror"}, "The game crashed"},
        {{"UnsupportedClassVersionError"}, "Wrong Java version"},
        {{"mod 'a' requires version 2 of b"}, "Incompatible mods"},
        {{"Found duplicate mods"}, "The same mod is installed twice"},
        {{"Could not find required mod: b"}, "Missing dependency"},
        {{"Mixin apply for mod a failed"}, "Mod conflict (Mixin)"},
        {{"GLFW error 65542"}, "Graphics driver problem"},
        {{"EXCEPTION_ACCESS_VIOLATION in ig9icd64.dll"}, "Graphics driver crash"},
        {{"EXCEPTION_ACCESS_VIOLATION", "nvoglv64.dll"}, "Native game crash"},
        {{"Failed to initialize the Iris pipeline"}, "Sodium / Iris failed to start"},
        {{"Invalid session (Try restarting your game)"}, "Invalid session"},
    };
    for (const auto& [lines, title] : cases) EXPECT_EQ(analyze_crash_files(lines, game).title, title);
}

TEST_F(Crash, NamesASuspect) {
    // "Suspected Mods" outranks the "from mod" printed above it, and only the first of its names
    // is taken. A path may mix both kinds of slash and is reduced to the file name.
    const std::pair<std::string, std::string> cases[] = {
        {"from mod other\n\tSuspected Mods: Iris (iris) , Sodium", "Iris (iris)"},
        {"Mod File: C:\\games/mods\\jei-1.jar", "jei-1.jar"},
        {"Failure message: Create (create) failed (badly)", "Create"},
        {"a.json from mod better_f3-x failed", "better_f3-x"},
        {"Mod 'Mod Menu' (modmenu)", "Mod Menu"},
    };
    for (const auto& [text, suspect] : cases) EXPECT_EQ(analyze_crash_files({text}, game).suspect, suspect);
    EXPECT_EQ(analyze_crash_files({}, game).suspect, std::nullopt);
}

TEST_F(Crash, ReadsOnlyAFreshReport) {
    const auto report = game / "crash-reports" / "a.txt";
    // b.txt is made an hour old below. c.TXT keeps the newest time of the three and still must not
    // be chosen over a.txt.
    write_files(report.parent_path(),
                {{"a.txt", "fine\r\nCaused by: OutOfMemoryError\r\n"}, {"b.txt", ""}, {"c.TXT", ""}});
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(report.parent_path() / "b.txt", now - 1h);

    fs::last_write_time(report, now - 5min);
    const auto fresh = analyze_crash_files({"ERROR first"}, game);
    EXPECT_EQ(fresh.crash_file, report);
    EXPECT_THAT(fresh.excerpt, ElementsAre("ERROR first", "Caused by: OutOfMemoryError"));

    // The report repeats the output's errors: the excerpt quotes each line once, as it is cut.
    const auto cut = "error " + std::string(294, 'x');
    Texts output, repeated{"---- Minecraft Crash Report ----"}, causes;
    for (int i = 1; i <= 5; ++i) output.push_back(fmt::format("ERROR {}", i));
    output.push_back(cut + "a");
    for (int i = 1; i <= 8; ++i) causes.push_back(fmt::format("Caused by: {}", i));
    repeated.insert(repeated.end(), output.begin(), output.end());
    repeated.back() = cut + "b";
    write_files(report.parent_path(), {{"a.txt", join(repeated, "\r\n") + "\n" + join(causes, "\n")}});
    // Five short errors, the cut line and six of the eight causes fill the 12 lines of the
    // excerpt; the last two causes no longer fit.
    Texts expected(output.begin(), output.end() - 1);
    expected.push_back(cut);
    expected.insert(expected.end(), causes.begin(), causes.begin() + 6);
    EXPECT_EQ(analyze_crash_files(output, game).excerpt, expected);

    // A report from 11 minutes ago is too old, and one dated an hour ahead is not accepted either.
    for (const auto time : {now - 11min, now + 60min}) {
        fs::last_write_time(report, time);
        EXPECT_EQ(analyze_crash_files({}, game).crash_file, std::nullopt);
    }
}

TEST_F(Crash, StaysSmallWhateverTheGamePrints) {
    // Two lines more than the excerpt holds, each with bytes that are not valid UTF-8.
    Texts lines(14);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = fmt::format("error {} \xFF\xC3", i);
    // The long text follows a suspect's mark, so the suspect has to be shortened as well as the
    // excerpt for the JSON to stay below 2000 bytes.
    lines[0] = "error, Suspected Mod: " + std::string(10'000'000, 'x');
    const auto report = analyze_crash_files(lines, game);
    ASSERT_EQ(report.excerpt.size(), 12u);
    EXPECT_EQ(report.excerpt[0].size(), 300u);
    EXPECT_LT(to_json_text(report).size(), 2000u);
}

}  // namespace
}  // namespace qm::health
