/*
 * Checks how mods are compared, scanned and switched off. Version texts are first tested alone,
 * for order and for ranges, because the conflict checks further down rest on both. The scan tests
 * write small jar files into the mods folder and read them back through read_mods or scan_mods;
 * find_conflicts then works on the result of such a scan. The light mode tests rename jars through
 * apply_light_mode and compare the folder before and after, so there the order of the calls is
 * what is being tested.
 */
#include "content/tracked.h"
#include "health/compat/conflicts.h"
#include "health/compat/lookups.h"
#include "health/compat/versions.h"
#include "health/light_mode.h"
#include "modded_instance.h"

namespace qm::health {
namespace {

TEST(Versions, AreOrderedLeniently) {
    // The position in the list is the expected rank. A capital V is not dropped as a lower-case v
    // is: "V3" ranks below "0.19", while " vv1.2 " below equals "1.2". Numbers count as numbers,
    // so beta.2 comes before beta.10 and 1.2.9 before 1.2.10.
    const Texts ascending{"V3",         "0.19", "mc1.20.1-0.5", "1.2-",   "1.2-beta.10",
                          "1.2-beta.2", "1.2",  "1.2.9",        "1.2.10", "1.20a.3"};
    // Compares each pair both ways round and each text with itself, so a comparison that calls a
    // version less than itself fails too.
    for (std::size_t a = 0; a < ascending.size(); ++a) {
        for (std::size_t b = 0; b < ascending.size(); ++b) {
            EXPECT_EQ(compare_versions(ascending[a], ascending[b]), a < b)
                << ascending[a] << " " << ascending[b];
        }
    }
    // Two versions are equal when neither is less than the other. The last text has a part too
    // large for 64 bits, which must neither overflow nor lift the version above 1.2.
    for (const auto* same : {"1.2.0", " vv1.2 ", "1.2+build-7", "1.2.99999999999999999999"}) {
        EXPECT_FALSE(compare_versions(same, "1.2") || compare_versions("1.2", same)) << same;
    }
}

TEST(Versions, MatchRanges) {
    struct Case {
        Texts ranges, inside, outside;
    };
    // The strings of a list are alternatives, while the parts within one string must hold
    // together: ">1.0" or "<=0.5" lets 0.5 in and keeps 0.7 out. An empty list matches nothing,
    // but a list with one empty string matches what "*" does. "2.0-rc1" is inside "<2.0", since a
    // pre-release ranks below its release.
    const Case cases[] = {
        {{}, {}, {"1"}},
        {{""}, {"1"}, {}},
        {{"*"}, {"0", "x"}, {}},
        {{">=1.0 <2.0"}, {"1.0", "1.5", "2.0-rc1"}, {"0.9", "1.0-rc1", "2.0"}},
        {{">1.0", "<=0.5"}, {"1.5", "0.5"}, {"0.7", "1.0"}},
        {{">=1.0 || <0.5"}, {}, {"1.5", "0.4"}},
        {{"=1.2", "3"}, {"v1.2.0", "1.2+b5", "3.0"}, {"1.2-rc1", "3.1"}},
        {{"^1.2"}, {"1.2", "1.9"}, {"1.1", "2.0"}},
        {{"~1.2.3"}, {"1.2.9"}, {"1.2.2", "1.3.0"}},
        {{"~1"}, {"1"}, {"1.0", "1.5"}},
        {{"1.20.x"}, {"1.20", "1.20.4-beta"}, {"1.21", "1"}},
        {{"v1.x"}, {"7"}, {}},
        {{">=1.20.x"}, {"1.21"}, {"1.19"}},
    };
    for (const auto& [ranges, inside, outside] : cases) {
        SCOPED_TRACE(testing::PrintToString(ranges));
        for (const auto& version : inside) EXPECT_TRUE(version_matches(version, ranges)) << version;
        for (const auto& version : outside) EXPECT_FALSE(version_matches(version, ranges)) << version;
    }
}

TEST(Candidates, StartWithTheReleasesThatWereOutByTheReferenceDate) {
    // Releases out by "04" come first, the newest leading: "03", then "02". The beta follows
    // although it is newer, then the release that came after the date, and last the one without a
    // date.
    std::vector<ModrinthVersion> versions{{.id = "later", .version_type = "release", .date_published = "05"},
                                          {.id = "beta", .version_type = "beta", .date_published = "04"},
                                          {.id = "recent", .version_type = "release", .date_published = "03"},
                                          {.id = "old", .version_type = "release", .date_published = "02"},
                                          {.id = "undated", .version_type = "release"}};
    order_by_reference_date(versions, "04");
    EXPECT_THAT(each(versions, &ModrinthVersion::id),
                ElementsAre("recent", "old", "beta", "later", "undated"));
}

using ModScan = ModdedInstance;

TEST_F(ModScan, PassesOverWhatIsDamagedOrSwitchedOff) {
    // Only the first entry has a usable id. Its raw line break inside a string is tolerated. The
    // others have a missing comma, a number as the id, a byte that is not UTF-8, nesting deep
    // enough to exhaust the stack of a naive recursive parser, and a file name that marks the mod
    // as switched off.
    const Files metadata{{"sloppy.jar", "{\"id\": \"sloppy\", \"version\": 3, \"description\": \"a\nb\"}"},
                         {"comma.jar", R"({"id": "comma" "version": "1"})"},
                         {"number.jar", R"({"id": 4})"},
                         {"latin.jar", "{\"id\": \"\xE9\"}"},
                         {"deep.jar", std::string(100'000, '[')},
                         {"off.jar.disabled", R"({"id": "off"})"}};
    for (const auto& [file, text] : metadata) write_zip(mods / to_path(file), {{"fabric.mod.json", text}});
    write_zip(mods / "quilt.jar", {{"quilt.mod.json", R"({"id": "quilt"})"}});
    // The first 60 bytes of a good archive make a damaged one, and "folder.jar" is a folder that
    // only bears the name of a jar.
    write_files(
        mods,
        {{"cut.jar", read_file(mods / "sloppy.jar").substr(0, 60)}, {"empty.jar", ""}, {"folder.jar/x", ""}});

    const auto found = read_mods(id);
    EXPECT_THAT(each(found, &ModMeta::id), ElementsAre("sloppy"));
    // The version in the metadata is the number 3, not a text, so the mod is kept with "0" in its
    // place.
    EXPECT_THAT(each(found, &ModMeta::version), ElementsAre("0"));
}

TEST_F(ModScan, EndlessAliasesDoNotFillTheMemory) {
    Texts aliases;
    for (int number = 0; number < 3000; ++number) aliases.push_back(std::to_string(number));
    add_mod("many", "1", R"("provides": )" + to_json_text(aliases));
    // The aliases become entries of the scan beside the mod itself, so 3000 of them would give
    // about 3000 entries. The bounds show that some are taken and the rest left out.
    EXPECT_THAT(scan_mods(id).size(), testing::AllOf(testing::Gt(100u), testing::Lt(300u)));
}

TEST_F(ModScan, NoticesAFileThatWasReplacedSinceTheLastScan) {
    for (const auto& [version, age] : {std::pair{"1", 2h}, std::pair{"2", 1h}}) {
        write_zip(mods / "a.jar",
                  {{"fabric.mod.json", fmt::format(R"({{"id": "a", "version": "{}"}})", version)}});
        // Both versions are one character long and the file name stays the same, so the time is
        // set by hand: two quick writes could otherwise carry the same one.
        fs::last_write_time(mods / "a.jar", fs::file_time_type::clock::now() - age);
        EXPECT_EQ(scan_mods(id)["a"].version, version);
    }
}

TEST_F(ModScan, FindsConflictsOnlyBetweenInstalledMods) {
    // "absent" is not installed and gives no conflict on either side. The 7 among the ranges is
    // skipped, and null asks for nothing. 2.0-beta ranks below 2, so it breaks both rules about b,
    // while c 3 is outside "<3". c also offers the name "b", but the real b is the one that
    // counts.
    add_mod("a", "1", R"("depends": {"absent": "*", "alias": [">=4", 7, "<1"], "b": ">=2", "c": null},
                         "breaks": {"absent": "*", "b": "<2", "c": "<3"})");
    add_mod("b", "2.0-beta");
    add_mod("c", "3", R"("provides": ["alias", "b"])");
    EXPECT_THAT(each(find_conflicts(scan_mods(id)), &Conflict::text),
                ElementsAre("a 1 doesn't work with b 2.0-beta", "a 1 needs alias >=4 / <1, found 3",
                            "a 1 needs b >=2, found 2.0-beta"));
}

using LightMode = ModdedInstance;

TEST_F(LightMode, SwitchesOffWhatNobodyNeedsAndOnlyThatBackOn) {
    add_mod("distanthorizons", "1");
    add_mod("lambdynlights", "1");
    add_mod("continuity", "1");
    add_mod("addon", "1", R"("depends": {"lambdynlights": "*"})");
    // Switched off by the player before light mode begins, so it must still be off after light
    // mode ends.
    fs::rename(mods / "continuity-1.jar", mods / "continuity-1.jar.disabled");
    const auto before = read_files(mods);

    instance.light_mode = true;
    apply_light_mode(instance);
    // The second run finds the mods already off. It must not forget that the first run did that,
    // or nothing would come back on.
    apply_light_mode(instance);
    EXPECT_THAT(list_jar_names(mods), ElementsAre("addon-1.jar", "lambdynlights-1.jar"));

    instance.light_mode = false;
    apply_light_mode(instance);
    EXPECT_EQ(read_files(mods), before);
    EXPECT_FALSE(path_exists(game / ".quelmar" / "light-mode.json"));
}

TEST_F(LightMode, BringsBackAModThatWasUpdatedMeanwhileButNotThePlayersOwnCopy) {
    const auto add_switched_off = [&](const std::string& version) {
        add_mod("continuity", version);
        const auto file = mods / to_path("continuity-" + version + ".jar");
        fs::rename(file, with_suffix(file, ".disabled"));
    };
    // Replaces the whole record, so that the given key is its only entry.
    const auto track_only = [&](const std::string& key) {
        content::change_tracked(id, [&](auto& record) { record = {{key, {.project_id = "project"}}}; });
    };
    // Version 0 is the player's own switched-off copy. Version 1 is on, and light mode will turn
    // it off.
    add_switched_off("0");
    add_mod("continuity", "1");
    track_only("mods/continuity-1.jar");
    instance.light_mode = true;
    apply_light_mode(instance);

    // Plays an update during light mode: the old file goes, the new one arrives switched off, and
    // the record names it by its switched-on name.
    ASSERT_TRUE(fs::remove(mods / "continuity-1.jar.disabled"));
    add_switched_off("2");
    track_only("mods/continuity-2.jar");
    // This run has to take over version 2 in place of version 1, or the last run would have
    // nothing to bring back.
    apply_light_mode(instance);
    EXPECT_THAT(list_jar_names(mods), IsEmpty());

    instance.light_mode = false;
    apply_light_mode(instance);
    EXPECT_THAT(list_jar_names(mods), ElementsAre("continuity-2.jar"));
}

TEST_F(LightMode, BringsBackWhatANewModNeedsEvenThroughAnother) {
    add_mod("distanthorizons", "1", R"("depends": {"continuity": "*"})");
    add_mod("continuity", "1");
    instance.light_mode = true;
    apply_light_mode(instance);
    // distanthorizons needs continuity, but is itself switched off, so its need keeps nothing on.
    EXPECT_THAT(list_jar_names(mods), IsEmpty());

    // addon needs distanthorizons, which needs continuity, so both must return although addon
    // names only one.
    add_mod("addon", "1", R"("depends": {"distanthorizons": "*"})");
    apply_light_mode(instance);
    EXPECT_THAT(list_jar_names(mods),
                ElementsAre("addon-1.jar", "continuity-1.jar", "distanthorizons-1.jar"));
}

}  // namespace
}  // namespace qm::health
