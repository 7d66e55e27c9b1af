/*
 * Tests backups of worlds and snapshots of an instance, from writing the archive to restoring it.
 * make_world_backup and write_snapshot put zip files into the instance's backups folder,
 * list_backups finds them and reads label and time from their names, and restore_backup exchanges
 * files for those of an archive. Many tests compare whole folders before and after, so leftovers
 * of a failed or partial step show up as well.
 */
#include "instances/backups.h"

#include "base/text.h"
#include "base/zip_reader.h"
#include "instances/archives.h"
#include "instances/restore.h"
#include "instances/store.h"
#include "instances/worlds.h"
#include "support/fixtures.h"

namespace qm::instances {
namespace {

using namespace test;

class Backups : public LauncherTest {
protected:
    // The name A becomes the id "a", on which the helpers below rely.
    Backups() { init_instance({.name = "A", .mc_version = "1.21"}); }

    static fs::path world(std::string_view name) { return child_path(saves_dir("a"), name); }
    static fs::path archive(std::string_view name) { return descendant_path(backups_dir("a"), name); }
};

Files contents_of(const fs::path& archive) {
    const ZipReader reader{archive};
    Files files;
    for (const auto& entry : reader.entries()) files[entry.name] = reader.read(entry);
    return files;
}

std::vector<std::string> listed_labels() {
    std::vector<std::string> labels;
    for (const auto& backup : list_backups("a")) labels.push_back(backup.label);
    return labels;
}

TEST_F(Backups, AnArchiveHoldsFilesOnlyAndAppearsOnlyWhenWhole) {
    // A file called session.lock is left out, but a folder of that name is kept with its contents.
    write_files(scratch("in"),
                {{"žluť.dat", "1"}, {"empty", ""}, {"a/session.lock", "2"}, {"session.lock/b", "3"}});
    const auto zip = scratch("out/a.zip");
    // A source folder that doesn't exist adds nothing and is no error.
    zip_directory({{scratch("missing"), "m"}}, zip);
    EXPECT_THAT(contents_of(zip), IsEmpty());

    zip_directory({{scratch("in"), "W"}}, zip);
    const Files expected{{"W/žluť.dat", "1"}, {"W/empty", ""}, {"W/session.lock/b", "3"}};
    EXPECT_EQ(contents_of(zip), expected);

    // Both sources would write the same entry names, so this fails midway. The earlier archive
    // must stay as it was, with no unfinished file beside it.
    EXPECT_THAT(error_of([&] {
                    zip_directory({{scratch("in"), "X"}, {scratch("in"), "X"}}, zip);
                }),
                HasSubstr("exists"));
    EXPECT_EQ(contents_of(zip), expected);
    EXPECT_EQ(list_folder(scratch("out")).size(), 1U);
}

TEST_F(Backups, BackupsOfOneSecondAllStay) {
    // The three runs will usually fall within one second, so the time in the name can't tell them
    // apart. Each must still get its own file, and the listing must put the last one first, hence
    // "321".
    for (const auto* state : {"1", "2", "3"}) {
        write_file(world("W") / "level.dat", state);
        make_world_backup("a", "W");
    }
    std::string states;
    for (const auto& backup : list_backups("a")) states += contents_of(backup.file).at("W/level.dat");
    EXPECT_EQ(states, "321");
}

TEST_F(Backups, ListsTheNewestFirstWithoutUnfinishedArchives) {
    // Label and time are split at the last double underscore, so "a__b___2025-03-07_14-05-09"
    // gives the label "a__b_". A name without a time is listed last, and names that don't end in
    // .zip are skipped.
    write_files(backups_dir("a"), {{"worlds/a__b___2025-03-07_14-05-09.zip", "12"},
                                   {"worlds/by hand.zip.zip", ""},
                                   {"worlds/W__2026-01-01_00-00-00.part", ""},
                                   {"worlds/.0123456789ab.part.Xy12Zq", ""},
                                   {"snapshots/rucni__2025-03-08_00-00-00.zip", ""}});
    EXPECT_THAT(listed_labels(), ElementsAre("rucni", "a__b_", "by hand"));
    EXPECT_EQ(list_backups("a")[1].created, "2025-03-07_14-05-09");
    EXPECT_EQ(list_backups("a")[1].size, 2U);
}

TEST_F(Backups, RefusesNamesAndPathsThatLeadElsewhere) {
    write_file(world("W") / "level.dat", "");
    for (const auto* name : {"..", " .", "", "..\\saves", "../saves/W", "missing"}) {
        EXPECT_EQ(error_of([&] { make_world_backup("a", name); }),
                  fmt::format("World {} doesn't exist", name));
    }
    // The refusals come before the backups folder is made.
    EXPECT_FALSE(path_exists(backups_dir("a")));

    const auto backup = make_world_backup("a", "W");
    // The second path starts with the backups folder and then climbs out of it, so comparing the
    // beginning of the path is not enough.
    for (const auto& path : {instance_file("a"), backups_dir("a") / "../../instances/a/instance.json"}) {
        EXPECT_EQ(error_of([&] { delete_backup("a", path); }), "That backup doesn't exist");
    }
    EXPECT_EQ(error_of([&] { delete_backup("..", backup); }), "That backup doesn't exist");
    delete_backup("a", backup);
    EXPECT_THAT(list_backups("a"), IsEmpty());
}

TEST_F(Backups, RestoringAWorldKeepsItsPresentStateAndItsNeighbours) {
    // The world's name contains the separator used in archive names. Cutting at the first one
    // would restore into the neighbour "a".
    write_files(saves_dir("a"), {{"a/level.dat", "neighbour"}, {"a__b/level.dat", "then"}});
    const auto then = read_files(saves_dir("a"));
    const auto backup = make_world_backup("a", "a__b");
    write_files(world("a__b"), {{"level.dat", "now"}, {"region/r.mca", "built since"}});

    restore_backup("a", backup);
    EXPECT_EQ(read_files(saves_dir("a")), then);
    // Restoring first backs up the present world, and that backup is now the newest.
    EXPECT_EQ(contents_of(list_backups("a").front().file),
              (Files{{"a__b/level.dat", "now"}, {"a__b/region/r.mca", "built since"}}));

    // A world that is gone can be restored too.
    fs::remove_all(world("a__b"));
    restore_backup("a", backup);
    EXPECT_EQ(read_files(saves_dir("a")), then);
}

TEST_F(Backups, ABadArchiveChangesNothing) {
    write_files(world("W"), {{"level.dat", "level"}, {"r.mca", "stored as it is"}});
    const auto sound = read_file(make_world_backup("a", "W"));
    write_file(archive("worlds/W__cut.zip"), sound.substr(0, sound.size() / 2));
    // The text stands uncompressed in the zip, so this changes the data but not the length, and
    // only the checksum can tell.
    write_file(archive("worlds/W__flipped.zip"), replace_all(sound, "stored as", "STORED AS"));
    write_zip(archive("worlds/W__climbing.zip"), {{"W/level.dat", ""}, {"W/../../options.txt", ""}});
    // An archive of one world may not bring files of another.
    write_zip(archive("worlds/W__foreign.zip"), {{"W/level.dat", ""}, {"Other/level.dat", ""}});
    zip_directory({}, archive("worlds/W__empty.zip"));
    fs::create_directory(archive("snapshots"));
    write_zip(archive("snapshots/s__climbing.zip"), {{"instance.json", "{}"}, {"../../x", ""}});
    write_zip(archive("snapshots/s__no-record.zip"), {{"mods/a.jar", ""}});

    const auto before = read_files(data_dir());
    for (const auto& backup : list_backups("a")) {
        // The sound backup has a real time, which starts with the 2 of the year. The bad ones have
        // a word there, such as "cut", and only they are tried.
        if (backup.created.starts_with('2')) continue;
        EXPECT_NE(error_of([&] { restore_backup("a", backup.file); }), "no error") << backup.created;
        // The whole data folder is compared, so a failed restore may not even leave a safety
        // backup behind.
        EXPECT_EQ(read_files(data_dir()), before) << backup.created;
    }
}

TEST_F(Backups, ASnapshotReplacesJustItsItemsAndKeepsTheHistory) {
    write_files(game_dir("a"), {{"mods/old.jar", "old"}, {"options.txt", "then"}});
    const auto snapshot = write_snapshot("a", snapshot_label::by_hand);
    write_files(game_dir("a"), {{"mods/new.jar", "new"},
                                {"config/new.toml", ""},
                                {"options.txt", "now"},
                                {"saves/W/level.dat", "w"}});
    // These changes come after the snapshot. The restore takes back the version but must keep the
    // creation time, last play and play time.
    auto expected = change_instance("a", [](Instance& instance) {
        instance.mc_version = "26.1";
        instance.created = 1;
        instance.last_played = 2;
        instance.playtime_secs = 3;
    });

    restore_backup("a", snapshot);
    // The mods and config folders go back to the snapshot, which removes the new files in them,
    // while the saves stay untouched.
    EXPECT_EQ(read_files(game_dir("a")),
              (Files{{"mods/old.jar", "old"}, {"options.txt", "then"}, {"saves/W/level.dat", "w"}}));
    expected.mc_version = "1.21";
    EXPECT_EQ(load_instance("a"), expected);
    // Just the record and the game folder remain, with no working folder left over.
    EXPECT_EQ(list_folder(instance_dir("a")).size(), 2U);

    const auto backups = list_backups("a");
    // The state before the restore is kept under this label, so the new mod isn't lost.
    const auto safety = std::ranges::find(backups, "pred-obnovou", &BackupFile::label);
    ASSERT_NE(safety, backups.end());
    EXPECT_EQ(contents_of(safety->file).at("mods/new.jar"), "new");
}

TEST_F(Backups, ASnapshotThatCannotBeFinishedIsTakenBack) {
    const auto snapshot = write_snapshot("a", snapshot_label::by_hand);
    write_file(game_dir("a") / "mods/new.jar", "new");
    // With the record unreadable the restore can't finish. The mod that the snapshot lacks must
    // still be there afterwards, so files already exchanged have to be put back.
    write_file(instance_file("a"), "broken");
    EXPECT_EQ(error_of([&] { restore_backup("a", snapshot); }), "Instance a doesn't exist");
    EXPECT_EQ(read_files(game_dir("a")), (Files{{"mods/new.jar", "new"}}));
}

}  // namespace
}  // namespace qm::instances
