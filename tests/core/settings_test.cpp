/*
 * Checks the settings from their file to the values in memory: what the parser refuses, how the
 * file is written, and what is kept when reading or saving fails. Further tests cover defaults
 * that depend on the machine, namely memory and the data folder, and the shape of a log line.
 */
#include "core/settings.h"

#include "core/hardware.h"
#include "core/json_files.h"
#include "core/logger.h"
#include "core/product.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using SettingsFile = LauncherTest;

TEST_F(SettingsFile, AnyFaultRefusesTheWholeFile) {
    // Among these are a whole number written as a fraction, 2^32 as a width, which is one more
    // than 32 bits hold, a key given twice, a byte order mark and a byte that is not UTF-8.
    for (const auto* text :
         {R"({"language":"en","ramMb":4096.0})", R"({"ramMb":-1})", R"({"width":4294967296})",
          R"({"language":null})", R"({"gc":"a","gc":"b"})", "\xEF\xBB\xBF{}", "{} x", "[]",
          R"({"quickServers":{"a":1}})", "{\"gc\":\"\xFF\"}"}) {
        EXPECT_NE(error_of([&] { parse_settings_file(text); }), "no error") << text;
    }
    // What the parser lets pass: an unknown key, a space at the end and, inside the map of
    // servers, a repeated name, whose last value wins. Keys that are absent keep their defaults.
    const auto settings =
        parse_settings_file(R"({"language":"en","new":1,"quickServers":{"a":"x","a":"y"}} )");
    EXPECT_EQ(settings.language, "en");
    EXPECT_EQ(settings.ram_mb, default_settings().ram_mb);
    EXPECT_EQ(settings.quick_servers.at("a"), "y");
}

TEST_F(SettingsFile, KeepsItsKeyOrderAndHidesSecrets) {
    update_settings([](Settings& settings) { settings.obs_password = "hunter2"; });
    const auto text = read_file(settings_path());
    EXPECT_THAT(text, StartsWith("{\n  \"dataDir\": "));
    EXPECT_THAT(text, testing::EndsWith("\"logWindowOnLaunch\": true,\n  \"ui\": null\n}"));
    EXPECT_THAT(text, Not(HasSubstr("hunter2")));
    EXPECT_EQ(parse_settings_file(text).obs_password, "hunter2");

    // A value marked as protected that cannot be unlocked reads as empty without refusing the
    // file, and an unmarked one is taken as it stands.
    const auto foreign =
        parse_settings_file(R"({"obsPassword":"protected:v1:AAAA","curseforgeKey":"plain"})");
    EXPECT_EQ(foreign.obs_password, "");
    EXPECT_EQ(foreign.curseforge_key, "plain");
}

TEST_F(SettingsFile, AnUnreadableOneIsKeptAndAFailedSaveChangesNothing) {
    write_file(settings_path(), "{\"language\": \"e");
    update_settings([](Settings& settings) { settings.width = 1; });
    EXPECT_THAT(
        read_files(settings_dir()),
        testing::Contains(testing::Pair(StartsWith("settings.json.unreadable-"), "{\"language\": \"e")));

    fs::remove(settings_path());
    // A folder with a file in it now stands where the settings belong, so the save must fail.
    write_file(settings_path() / "in the way", "");
    EXPECT_NE(error_of([] { update_settings([](Settings& settings) { settings.width = 2; }); }), "no error");
    // Still the width of the earlier update: a change that could not be written does not reach the
    // current settings either.
    EXPECT_EQ(current_settings().width, 1U);
    fs::remove_all(settings_path());
}

TEST(Defaults, MemoryFollowsTheMachine) {
    // The pairs sit on both sides of each step: 6144 still gives 2048, and one more gives 3072.
    const std::pair<int, unsigned> cases[] = {{6144, 2048},  {6145, 3072},  {8192, 3072},  {8193, 4096},
                                              {12288, 4096}, {12289, 6144}, {16384, 6144}, {16385, 8192}};
    for (const auto& [total, recommended] : cases) EXPECT_EQ(recommended_ram_mb(total), recommended) << total;
}

TEST(Defaults, AFullSystemDriveGivesWayToTheRoomiestOther) {
    constexpr std::uint64_t gib = 1 << 30;
    const auto chosen = [](std::optional<std::uint64_t> free, const std::vector<DataPlace>& drives) {
        return choose_data_dir({"usual", free}, drives);
    };
    // Below 20 GiB the usual place gives way. "D" and "E" tie, and the later one wins; "F" has no
    // known free space and is passed over.
    EXPECT_EQ(chosen(19 * gib, {{"D", 30 * gib}, {"E", 30 * gib}, {"F"}}), fs::path{"E"} / "QuelmarClient");
    EXPECT_EQ(chosen(19 * gib, {{"D", 50 * gib}, {"G", 40 * gib}}), fs::path{"D"} / "QuelmarClient");
    // Another drive needs the full 20 GiB as well, and this one is a byte short.
    EXPECT_EQ(chosen(19 * gib, {{"D", 20 * gib - 1}}), "usual");
    EXPECT_EQ(chosen(20 * gib, {{"D", 50 * gib}}), "usual");
    EXPECT_EQ(chosen(std::nullopt, {{"D", 50 * gib}}), "usual");

    EXPECT_TRUE(free_space_of(settings_dir() / "not" / "there"));
    EXPECT_FALSE(free_space_of(""));
}

TEST(Log, LineShape) {
    // The level is padded to five characters and the repeated prefix of the target is dropped.
    // Below, a longer level is not cut, and a target that is nothing but the prefix stays.
    EXPECT_EQ(format_log_line("14:03:07.123", "WARN", "quelmar_client_lib::quelmar_client_lib::net", "a\nb"),
              "[14:03:07.123 WARN  net] a\nb\n");
    EXPECT_EQ(format_log_line("t", "VERBOSE", "quelmar_client_lib", ""), "[t VERBOSE quelmar_client_lib] \n");
}

}  // namespace
}  // namespace qm::test
