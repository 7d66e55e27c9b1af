/*
 * Checks the content installed in an instance: mods, resource packs and shader packs on disk,
 * together with the record that tells where they came from. Files and record have to agree through
 * placing, switching, pinning, removing, cleaning up and restoring. A file's disabled state lives
 * in its name, while the record keys it by the name without that suffix. Several tests hold the
 * locks of the instance or the record in one thread to fix the order in which another may proceed.
 * File names and record keys count as untrusted input that must not lead out of the content
 * folders.
 */
#include "content/installed.h"

#include <fstream>
#include <functional>
#include <thread>

#include "base/tasks.h"
#include "base/text.h"
#include "content/placement.h"
#include "content/profiles.h"
#include "content/tracked.h"
#include "core/json_files.h"
#include "core/logger.h"
#include "instances/store.h"
#include "platform/system.h"
#include "support/fixtures.h"

namespace qm::content {
namespace {

using namespace test;
using enum ContentKind;

class Content : public LauncherTest {
protected:
    /// "<file>|<title>|<version>" for each entry.
    std::vector<std::string> listed() const {
        std::vector<std::string> lines;
        for (const auto& entry : list_installed_content(id)) {
            lines.push_back(fmt::format("{}|{}|{}", entry.file, entry.title, entry.version));
        }
        return lines;
    }

    // The paths below are built from this id, so the order of these members matters.
    const std::string id = instances::init_instance({.name = "A"}).id;
    const fs::path game = instances::game_dir(id);
    const fs::path mods = game / "mods";
};

TEST_F(Content, AModThatIsInUseGetsNoSecondVersionBesideIt) {
    if (platform::current_system() != System::Windows) GTEST_SKIP() << "only Windows locks open files";
    write_file(scratch("download"), "jar");
    // The project id is the same in each call, so placing another name is an update that has to
    // replace the first file.
    const auto place = [&](const std::string& name) {
        place_content(id, {Mod, name}, {.local_copy = scratch("download")},
                      {.project_id = "p", .title = name});
    };
    place("old.jar");
    // Not for reading alone, which the launcher does without keeping a file in its place.
    const std::fstream held_by_game{mods / "old.jar"};
    EXPECT_EQ(error_of([&] { place("new.jar"); }), "Couldn't replace old.jar — is the game running?");
    // Neither new.jar nor an entry for it may be left behind by the failed update.
    EXPECT_THAT(listed(), ElementsAre("old.jar|old.jar|"));
}

TEST_F(Content, ModsAreTitledByTheRecordOrByThemselves) {
    write_zip(mods / "1.jar", {{"fabric.mod.json", R"({"id": "b-id", "version": "1.0"})"}});
    write_zip(mods / "2.jar",
              {{"quilt.mod.json", R"({"quilt_loader": {"id": "x", "metadata": {"name": "Č"}}})"}});
    write_zip(mods / "3.jar", {{"META-INF/mods.toml",
                                "versionRange=\"[1,)\"\nversion=\"${v}\"\n"
                                " displayName = \"C # 1\" #mandatory\r\n"}});
    write_zip(mods / "4.zip", {{"META-INF/neoforge.mods.toml", "displayName=\"d\"\nversion=\"4\""}});
    // A broken fabric.mod.json ends the search: the title falls back to the file's name and the
    // mods.toml beside it is not used.
    write_zip(mods / "e.jar", {{"fabric.mod.json", "{"}, {"META-INF/mods.toml", "displayName=\"Never\""}});
    write_files(game, {{"mods/f.jar.disabled.disabled", "no zip"},
                       {"mods/5.jar.disabled", ""},
                       {"mods/j.jar.jar", "no zip"},
                       {"mods/X.JAR", ""},
                       {"mods/folder/x", ""},
                       {"resourcepacks/g/pack.mcmeta", ""},
                       {"resourcepacks/g.txt", ""},
                       {"shaderpacks/H.zip", ""},
                       {"resourcepacks/k.zip.zip", ""},
                       {"modpacks/i.zip", ""}});
    // The key has no .disabled although the file does; the listing has to match the two.
    change_tracked(id, [](auto& record) { record["mods/5.jar"] = {.title = "A", .version_number = "5"}; });

    // Sorted by title without regard to case, so H comes between g and j, and Č lands at the end.
    // A recorded title beats the file's own, a mod's name beats its id, and the placeholder ${v}
    // counts as no version. X.JAR, the folder in mods, the loose g.txt and the modpacks folder are
    // left out.
    EXPECT_THAT(listed(), ElementsAre("5.jar.disabled|A|5", "1.jar|b-id|1.0", "3.jar|C # 1|", "4.zip|d|4",
                                      "e.jar|e|", "f.jar.disabled.disabled|f|", "g|g|", "H.zip|H|",
                                      "j.jar.jar|j|", "k.zip.zip|k|", "2.jar|Č|"));
}

TEST_F(Content, AFileNameNeverLeadsOutOfItsFolder) {
    const Files files{{"saves/World/level.dat", "precious"}, {"mods/a.jar", "a"}};
    write_files(game, files);
    // The backslash and drive forms are refused on Linux too, where they would be ordinary
    // characters.
    for (const auto* name : {"..", "", ".", "../saves", "..\\saves", "C:x"}) {
        EXPECT_ANY_THROW(remove_content(id, Mod, name)) << name;
        EXPECT_ANY_THROW(set_content_enabled(id, Mod, name, false)) << name;
    }
    // With the .disabled suffix removed, this name turns into "..", so the check must also cover
    // the name that a switch produces.
    EXPECT_ANY_THROW(set_content_enabled(id, Mod, "...disabled", true));
    EXPECT_EQ(read_files(game), files);
}

TEST_F(Content, SwitchingKeepsTheEntryAndNeverOverwritesATwin) {
    write_files(
        mods, {{"a.jar", "on"}, {"a.jar.disabled", "off"}, {"b.jar.disabled.disabled", "b"}, {"c.jar", "c"}});
    change_tracked(id, [](auto& record) { record["mods/c.jar"] = {}; });

    // Disabling a.jar would rename it onto the file that already holds the disabled name.
    EXPECT_THAT(error_of([&] { set_content_enabled(id, Mod, "a.jar", false); }), HasSubstr("already exists"));
    // Enabling removes every .disabled suffix, not just the last.
    set_content_enabled(id, Mod, "b.jar.disabled.disabled", true);
    set_content_enabled(id, Mod, "c.jar", false);
    // A file that is not there is passed over without an error.
    set_content_enabled(id, Mod, "missing.jar", true);
    // Pinned by its name on disk, the mod is still found under the key mods/c.jar.
    set_pinned(id, Mod, "c.jar.disabled", true);
    EXPECT_EQ(read_files(mods),
              (Files{{"a.jar", "on"}, {"a.jar.disabled", "off"}, {"b.jar", "b"}, {"c.jar.disabled", "c"}}));
    EXPECT_TRUE(load_tracked(id).at("mods/c.jar").pinned);

    remove_content(id, Mod, "c.jar.disabled");
    EXPECT_FALSE(path_exists(mods / "c.jar.disabled"));
    // Removing the file takes its entry along; the entry was keyed by the enabled name.
    EXPECT_THAT(load_tracked(id), IsEmpty());
}

TEST_F(Content, LocalFilesGoToTheFolderOfTheirKind) {
    write_files(scratch(""), {{"Čj.JAR", "jar"}, {"pack.zip", "no zip"}, {"notes.txt", ""}});
    write_zip(scratch("glow.zip"), {{"shaders/final.fsh", ""}});
    write_file(mods / "own.jar", "own");

    // Four of the five count: notes.txt is skipped, and own.jar is counted though it already lies
    // in its place and must survive being added onto itself. An archive with a shaders folder is a
    // shader pack; pack.zip, which cannot be read as a zip, goes to the resource packs.
    EXPECT_EQ(add_local_files(id, {scratch("Čj.JAR"), scratch("notes.txt"), scratch("pack.zip"),
                                   scratch("glow.zip"), mods / "own.jar"}),
              4U);
    EXPECT_EQ(read_files(mods), (Files{{"Čj.JAR", "jar"}, {"own.jar", "own"}}));
    EXPECT_TRUE(is_file(game / "resourcepacks" / "pack.zip"));
    EXPECT_TRUE(is_file(game / "shaderpacks" / "glow.zip"));
    // Skipping is fine beside files that can be used, but a request with none of them is an error.
    EXPECT_EQ(error_of([&] { add_local_files(id, {scratch("notes.txt")}); }),
              "Only .jar and .zip files are supported");
    EXPECT_EQ(error_of([&] { add_local_files(id, {mods / ".."}); }), "bad path");
}

TEST_F(Content, NothingLandsInAnInstanceThatIsGoneAndNoFolderOfItStays) {
    write_file(scratch("download"), "jar");
    write_file(scratch("dropped.jar"), "jar");
    const auto other = instances::init_instance({.name = "B"}).id;
    // Each of these makes folders or files in the instance, so each must notice by itself that the
    // instance is gone.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"place_content",
         [&] {
             place_content(id, {Mod, "new.jar"}, {.local_copy = scratch("download")}, {.project_id = "p"});
         }},
        {"change_tracked", [&] { change_tracked(id, [](auto& record) { record["mods/a.jar"] = {}; }); }},
        {"add_local_files", [&] { add_local_files(id, {scratch("dropped.jar")}); }},
        {"instance_path", [&] { instances::instance_path(id, "logs"); }},
    };
    // Folders are listed as well as files, so an empty one left behind shows up. Separators are
    // made alike for both systems.
    const auto tree_of = [](const fs::path& folder) {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator{folder})
            paths.push_back(replace_all(to_text(entry.path().lexically_relative(folder)), "\\", "/"));
        std::ranges::sort(paths);
        return paths;
    };
    const auto missing = fmt::format("Instance {} doesn't exist", id);

    // Deleted while the file came: the fetch made the folders again, and takes them back.
    instances::remove_instance_dir(id);
    for (const auto& [name, write] : writes) EXPECT_EQ(error_of(write), missing) << name;
    EXPECT_FALSE(path_exists(instances::instance_dir(id)));
    // The clean-up of empty folders must stop before the folder that the instances share.
    EXPECT_TRUE(path_exists(instances::instance_dir(other)));

    // Only the record is gone: what holds anything stays as it is.
    fs::create_directories(mods);
    write_file(game / "saves/W/level.dat", "world");
    for (const auto& [name, write] : writes) EXPECT_EQ(error_of(write), missing) << name;
    EXPECT_THAT(
        tree_of(instances::instance_dir(id)),
        ElementsAre("minecraft", "minecraft/saves", "minecraft/saves/W", "minecraft/saves/W/level.dat"));
}

TEST_F(Content, TheRecordDropsPlantedKeysAndLosesNoOverlappingWrite) {
    write_file(tracked_path(id),
               R"({"mods/../saves": {}, "saves/W": {}, "mods/..": {}, "/etc/x": {}, "mods/a.jar": {}})");
    // Four keys step out of the content folders or name something that is not content, and loading
    // drops them, so later code cannot use them as paths.
    EXPECT_THAT(load_tracked(id), ElementsAre(testing::Key("mods/a.jar")));

    // Each change reads, edits and writes the whole record. Without a lock around all three steps
    // two writers could start from the same text and one entry would vanish. The 16 new keys and
    // mods/a.jar make 17.
    parallel_for(16, 16, [&](std::size_t index) {
        change_tracked(id, [&](auto& record) { record[fmt::format("mods/{}.jar", index)] = {}; });
    });
    EXPECT_EQ(load_tracked(id).size(), 17U);
}

TEST_F(Content, TheRecordsCleanUpKeepsTheEntryOfAnInstallThatLandsWhileItLooks) {
    if (platform::current_system() == System::Windows)
        GTEST_SKIP() << "Windows lets only its administrators make links";
    const Tracked earlier{.project_id = "p", .version_id = "1"};
    const Tracked reinstalled{.project_id = "p", .version_id = "2"};
    change_tracked(id, [&](auto& record) {
        // One entry whose file comes back during the clean-up, one whose file stays away, and one
        // whose file cannot be checked.
        record = {{"mods/a.jar", earlier}, {"mods/gone.jar", {}}, {"mods/loop.jar", {}}};
    });
    // A link to itself cannot be checked, so the clean-up tells the log of it, once it has found a.jar gone.
    fs::create_directories(mods);
    fs::create_symlink("loop.jar", mods / "loop.jar");
    write_file(scratch("download"), "jar");
    const auto log = [] { return try_read_file(log_file_path()).value_or(""); };
    // The log may already hold text, so warnings are counted from this length on.
    const auto logged = log().size();
    const auto warned = [&] {
        constexpr std::string_view warning = "loop.jar cannot be checked";
        const auto text = log().substr(logged);
        std::size_t count = 0;
        for (auto at = text.find(warning); at != std::string::npos; at = text.find(warning, at + 1)) ++count;
        return count;
    };

    // Declared ahead of the locks, so if the ASSERT leaves the block early they are released
    // before this thread is joined. In the other order the join would wait for a thread that waits
    // for the locks.
    std::jthread prune;
    {
        // The install goes in between the clean-up's look at the files and its change of the record: the
        // record's lock holds that change back and lets this thread's install through. The instance's lock
        // comes first, as everywhere.
        const std::lock_guard instance_held{store_lock(instances::instance_file(id))};
        const std::lock_guard record_held{store_lock(tracked_path(id))};
        prune = std::jthread{[&] { prune_tracked_entries(id); }};
        // The warning about loop.jar is the signal that the clean-up has finished with a.jar and
        // judged it missing.
        ASSERT_TRUE(eventually([&] { return warned() > 0; }));
        place_content(id, {Mod, "a.jar"}, {.local_copy = scratch("download")}, reinstalled);
    }
    prune.join();
    EXPECT_EQ(read_file(mods / "a.jar"), "jar");
    // Only gone.jar is dropped. The entry for a.jar is the new one with version 2, so the clean-up
    // has to look again under the lock before it deletes, and loop.jar stays since it was not
    // proven missing.
    EXPECT_EQ(to_json(load_tracked(id)),
              to_json(TrackedFiles{{"mods/a.jar", reinstalled}, {"mods/loop.jar", {}}}));
    // The second look must not log the same warning again.
    EXPECT_EQ(warned(), 1U);
}

TEST_F(Content, ARestoredRecordThatCannotBeReadIsKeptAside) {
    const auto archived = scratch("archived/content.json");
    const auto current = scratch("current/content.json");
    // Runs one restore and returns the settled record together with the other files left in the
    // archive's folder. That folder is emptied first, so a copy kept aside by an earlier run is
    // not counted.
    const auto settle = [&](std::string_view archived_text, std::string_view current_text) {
        fs::remove_all(archived.parent_path());
        write_file(archived, archived_text);
        write_file(current, current_text);
        settle_restored_record(archived, current);
        auto files = read_files(archived.parent_path());
        files.erase("content.json");
        return std::pair{to_json(from_json<TrackedFiles>(read_file_checked(archived))), files};
    };
    const auto entry = [](std::string_view version) { return Tracked{.version_id = std::string{version}}; };

    // The archive decides about mods, the current record about other content: a.jar comes from the
    // first, s2.zip from the second, and b.jar and s.zip are dropped.
    EXPECT_EQ(settle(R"({"mods/a.jar": {"versionId": "1"}, "shaderpacks/s.zip": {"versionId": "1"}})",
                     R"({"mods/b.jar": {"versionId": "2"}, "shaderpacks/s2.zip": {"versionId": "2"}})"),
              std::pair(to_json(TrackedFiles{{"mods/a.jar", entry("1")}, {"shaderpacks/s2.zip", entry("2")}}),
                        Files{}));
    // An unreadable current record adds nothing, but its text is kept beside the archived one.
    const auto [from_archive, kept_current] = settle(R"({"mods/a.jar": {"versionId": "1"}})", "{");
    EXPECT_EQ(from_archive, to_json(TrackedFiles{{"mods/a.jar", entry("1")}}));
    EXPECT_THAT(kept_current,
                ElementsAre(testing::Pair(testing::StartsWith("content.json.unreadable-"), "{")));
    // The other way round, the archive's unreadable text is put aside and the entries that belong
    // to the current record still come through.
    const auto [from_current, kept_archived] = settle("[]", R"({"resourcepacks/r.zip": {"versionId": "2"}})");
    EXPECT_EQ(from_current, to_json(TrackedFiles{{"resourcepacks/r.zip", entry("2")}}));
    EXPECT_THAT(kept_archived,
                ElementsAre(testing::Pair(testing::StartsWith("content.json.unreadable-"), "[]")));
    // The current file is only read; the result goes into the archived one.
    EXPECT_EQ(read_file(current), R"({"resourcepacks/r.zip": {"versionId": "2"}})");
}

TEST_F(Content, ASwitchWaitsForTheRecordsCleanUp) {
    write_files(game, {{"mods/a.jar.disabled", "jar"}});
    std::jthread toggle;
    {
        // Holding the record's lock puts this thread in the place of a clean-up at work.
        const std::lock_guard record_held{store_lock(tracked_path(id))};
        toggle = std::jthread{[&] { set_content_enabled(id, Mod, "a.jar.disabled", true); }};
        // A switch that went ahead would have renamed the file long before this.
        std::this_thread::sleep_for(500ms);
        EXPECT_TRUE(fs::exists(mods / "a.jar.disabled"));
    }
    // The lock is free by now, so the join waits for the switch to finish before the file is
    // looked at.
    toggle.join();
    EXPECT_TRUE(fs::exists(mods / "a.jar"));
}

TEST_F(Content, AProfileSwitchesExactlyItsModsOn) {
    write_files(game, {{"mods/a.jar", ""}, {"mods/b.jar.disabled", ""}, {"shaderpacks/s.zip", ""}});
    // Play remembers a.jar as on and b.jar as off. The steps after it reverse both and add c.jar,
    // which Play does not know.
    save_mod_profile(id, "Play");
    set_content_enabled(id, Mod, "a.jar", false);
    set_content_enabled(id, Mod, "b.jar", true);
    write_file(mods / "c.jar", "");
    save_mod_profile(id, "Record");

    apply_mod_profile(id, "Play");
    // c.jar is switched off because the profile does not list it, and the shader pack is left
    // alone because profiles cover mods.
    EXPECT_THAT(listed(), ElementsAre("a.jar|a|", "b.jar.disabled|b|", "c.jar.disabled|c|", "s.zip|s|"));
    // Record is not the active profile, so deleting it leaves Play in force; deleting Play further
    // down clears the name.
    delete_mod_profile(id, "Record");
    EXPECT_EQ(instances::load_instance(id).mod_profile, "Play");
    EXPECT_EQ(error_of([&] { apply_mod_profile(id, "Record"); }), "Profile Record doesn't exist");
    delete_mod_profile(id, "Play");
    EXPECT_EQ(instances::load_instance(id).mod_profile, "");
}

TEST(ModProfiles, NameANewFileWhereTheyNamedTheOldOne) {
    Instance record;
    record.mod_profiles = {
        {"Off", {"a-1.jar.disabled", "b.jar"}}, {"Both", {"a-1.jar", "a-2.jar"}}, {"Other", {"b.jar"}}};
    EXPECT_TRUE(rename_in_profiles(record, {{"a-1.jar", "a-2.jar"}}));
    // The old name is also found with .disabled behind it, and the suffix is carried over to the
    // new one.
    EXPECT_THAT(record.mod_profiles["Off"], ElementsAre("a-2.jar.disabled", "b.jar"));
    // The new name was already listed, so the two entries become one.
    EXPECT_THAT(record.mod_profiles["Both"], ElementsAre("a-2.jar"));
    EXPECT_THAT(record.mod_profiles["Other"], ElementsAre("b.jar"));
    // The result tells whether anything changed; on a second run no old name is left to replace.
    EXPECT_FALSE(rename_in_profiles(record, {{"a-1.jar", "a-2.jar"}}));
}

}  // namespace
}  // namespace qm::content
