/*
 * Checks that undoing an optimization or a repair gets as far as it can when file permissions
 * stand in its way. Each test makes a change with normal permissions, takes some away from the
 * mods folder, the record of installed content or the record's folder, and runs the undo through
 * undo_with. It then compares the files, the record's entries, the error and the new log lines.
 * Most undos must succeed, warn about what they left, and use up their backup, so that a second
 * undo answers "Nothing to undo".
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "../modded_instance.h"
#include "base/guarded.h"
#include "content/tracked.h"
#include "core/logger.h"
#include "health/optimizer/apply.h"
#include "health/repair/apply.h"
#include "support/player.h"

namespace qm::health {
namespace {

/// An undo that meets files in a state that the launcher cannot change.
class StuckUndo : public ModdedInstance {
protected:
    // Sets the state that the undos have to return to: 60 FPS, 2048 MB and one mod that is
    // switched on.
    StuckUndo() {
        write_files(game, {{"options.txt", "maxFps:60\n"}, {"mods/a.jar", "a"}});
        instances::change_instance(id, [](Instance& stored) { stored.ram_mb = 2048; });
        // Gone already, so an undo has something to drop from the record.
        content::change_tracked(id, [](content::TrackedFiles& record) { record["mods/gone.jar"] = {}; });
    }

    /// Runs the undo as a player while `path` has the permissions `stuck`, and answers its error and what it
    /// logged.
    std::pair<std::string, std::string> undo_with(const std::function<void()>& undo, const fs::path& path,
                                                  fs::perms stuck) const {
        const auto log = [] { return try_read_file(log_file_path()).value_or(""); };
        // The log grows through the whole test, so its length is kept here and only what comes
        // after it is returned. A log that does not exist yet counts as empty.
        const auto logged = log().size();
        const auto usual = fs::status(path).permissions();
        fs::permissions(path, stuck);
        // Restores the permissions when this function is left, also by an exception. Without it
        // the checks that follow could not read the folder, and the next undo would meet the same
        // obstacle.
        const Finally unstuck{[&] { fs::permissions(path, usual); }};
        std::string error;
        // Root is not held back by ordinary permission bits, so under root the undo would simply
        // succeed and the test would show nothing.
        as_a_player([&] { error = error_of(undo); });
        return {error, log().substr(logged)};
    }

    /// The record's entries, comparable as a whole.
    Json entries() const { return to_json(content::load_tracked(id)); }

    // Initialized from the id of the base class, which is complete before the members of this
    // class.
    const fs::path record = content::tracked_path(id);
    // Its fields are set to values unlike those of an empty entry, so a comparison of entries also
    // notices when only the key survived.
    const content::Tracked sodium{.source = "modrinth", .project_id = "AANobbMI", .pinned = true};
};

/// The files in it can be named but not examined.
constexpr auto listed_only =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

TEST_F(StuckUndo, NeitherUndoStopsForARecordThatCannotBeWrittenOrRead) {
    // In the first case the folder can be entered and listed but takes no new or renamed file. In
    // the second the folder is as usual, but the record itself cannot be opened.
    const std::pair<fs::path, fs::perms> cases[] = {
        {record.parent_path(), fs::perms::owner_read | fs::perms::owner_exec},
        {record, fs::perms::none},
    };
    for (const auto& [path, stuck] : cases) {
        // Read anew in each round. The second round relies on the first having put back the files
        // and used up both backups.
        const auto before = read_files(game);
        apply_optimization(id, {"opt:maxFps=260", "ram:4096", "disable:a.jar"});
        const auto [error, logged] = undo_with([&] { undo_optimization(id); }, path, stuck);
        EXPECT_EQ(error, "no error") << to_text(path);
        EXPECT_EQ(read_files(game), before) << to_text(path);
        EXPECT_EQ(instances::load_instance(id).ram_mb, 2048u);
        EXPECT_THAT(logged, HasSubstr(" WARN  content] ")) << to_text(path);
        // Undone once, the run is finished even though the record could not be updated. A backup
        // left behind would be undone a second time here.
        EXPECT_EQ(error_of([&] { undo_optimization(id); }), "Nothing to undo");

        apply_repairs(id, {"disable:a.jar"});
        EXPECT_EQ(undo_with([&] { undo_repairs(id); }, path, stuck).first, "no error") << to_text(path);
        EXPECT_EQ(read_files(game), before) << to_text(path);
        EXPECT_EQ(error_of([&] { undo_repairs(id); }), "Nothing to undo");
    }
}

TEST_F(StuckUndo, ARepairKeepsNoCopyOfARecordThatItCannotReach) {
    content::change_tracked(id, [&](content::TrackedFiles& stored) { stored = {{"mods/a.jar", sodium}}; });
    // Here the helper runs the repair itself, not an undo. Without the right to enter the folder,
    // the record in it cannot be reached, so the repair goes ahead without a copy of it.
    const auto [error, logged] =
        undo_with([&] { apply_repairs(id, {"disable:a.jar"}); }, record.parent_path(),
                  fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(error, "no error");
    EXPECT_THAT(logged, HasSubstr("the record of the mods was not kept: Permission denied"));

    // The permissions are normal again, but there is no copy to put back. The undo must leave the
    // present record as it is and not replace it with an empty one.
    undo_repairs(id);
    EXPECT_EQ(entries(), to_json(content::TrackedFiles{{"mods/a.jar", sodium}}));
}

TEST_F(StuckUndo, AnOptimizerUndoGoesOnPastAnInstalledModThatCannotBeDeleted) {
    const auto before = read_files(game);
    apply_optimization(id, {"opt:maxFps=260", "ram:4096"});
    // As a run that installed a mod leaves it.
    const auto backup = entries_of(instances::instance_dir(id) / "optimize-backups").back() / "backup.json";
    // Adding the file name to the backup by hand spares the test a real installation. There has
    // been one run so far, so the last backup folder is the one of that run.
    auto record = parse_json(read_file(backup));
    record["installedFiles"] = {"sodium.jar"};
    write_file(backup, compact_json(record));
    write_file(mods / "sodium.jar", "installed");

    // Without the right to write to the folder, its files can be read and examined but not deleted
    // or renamed.
    const auto [error, logged] =
        undo_with([&] { undo_optimization(id); }, mods, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(error, "no error");
    // The settings and the memory must return even though the installed mod stays where it is.
    EXPECT_EQ(read_file(game / "options.txt"), before.at("options.txt"));
    EXPECT_EQ(read_files(mods), (Files{{"a.jar", "a"}, {"sodium.jar", "installed"}}));
    EXPECT_EQ(instances::load_instance(id).ram_mb, 2048u);
    EXPECT_THAT(logged, HasSubstr(" WARN  health] "));
    EXPECT_THAT(logged, HasSubstr("sodium.jar was not deleted: Permission denied"));
    EXPECT_EQ(error_of([&] { undo_optimization(id); }), "Nothing to undo");
}

TEST_F(StuckUndo, AnOptimizerUndoTakesNoModThatItCannotCheckForGone) {
    content::change_tracked(id, [&](content::TrackedFiles& stored) { stored["mods/a.jar"] = sodium; });
    const auto before = entries();

    apply_optimization(id, {"opt:maxFps=260", "ram:4096"});
    // Examining a file now fails with "Permission denied", which is a different answer from "not
    // found". Only the latter would prove that a mod is gone and its entry can be dropped.
    const auto [error, logged] = undo_with([&] { undo_optimization(id); }, mods, listed_only);
    EXPECT_EQ(error, "no error");
    // Neither file can be checked, the one that is there or the one that is gone, so both entries stay.
    EXPECT_EQ(entries(), before);
    EXPECT_THAT(logged, HasSubstr("a.jar cannot be checked, its entry stays: Permission denied"));
    EXPECT_THAT(logged, HasSubstr("gone.jar cannot be checked, its entry stays: Permission denied"));
    EXPECT_EQ(error_of([&] { undo_optimization(id); }), "Nothing to undo");

    // A switched-off mod that cannot be checked must not stay off behind an answer of success.
    apply_optimization(id, {"disable:a.jar"});
    // Unlike the leftover entries above, this stops the undo with an error, and the backup stays
    // for another try.
    EXPECT_EQ(undo_with([&] { undo_optimization(id); }, mods, listed_only).first, "Permission denied");
    EXPECT_EQ(read_files(mods), (Files{{"a.jar.disabled", "a"}}));
    EXPECT_EQ(entries(), before);
    // With the permissions back the same undo works. This time gone.jar is known to be missing, so
    // its entry is dropped.
    undo_optimization(id);
    EXPECT_EQ(read_files(mods), (Files{{"a.jar", "a"}}));
    EXPECT_EQ(entries(), to_json(content::TrackedFiles{{"mods/a.jar", sodium}}));
}

TEST_F(StuckUndo, ARepairUndoPutsTheModsBackWhenItCannotListTheirFolder) {
    apply_repairs(id, {"disable:a.jar"});
    write_file(mods / "added.jar", "since");
    content::change_tracked(id, [&](content::TrackedFiles& stored) { stored["mods/added.jar"] = sodium; });

    // Write and enter without read: files can be created and opened by name, but the folder cannot
    // be listed. The undo can put a.jar back, yet cannot find out what else is there to remove.
    const auto [error, logged] =
        undo_with([&] { undo_repairs(id); }, mods, fs::perms::owner_write | fs::perms::owner_exec);
    EXPECT_EQ(error, "no error");
    // Nothing could be deleted, but nothing is missing.
    EXPECT_EQ(read_files(mods), (Files{{"a.jar", "a"}, {"a.jar.disabled", "a"}, {"added.jar", "since"}}));
    EXPECT_THAT(logged, HasSubstr("nothing was deleted, the folder cannot be listed: Permission denied"));
    // The added mod is still there and keeps its entry. Looking up a single name still works, so
    // the entry of gone.jar is dropped.
    EXPECT_EQ(entries(), to_json(content::TrackedFiles{{"mods/added.jar", sodium}}));
    EXPECT_EQ(error_of([&] { undo_repairs(id); }), "Nothing to undo");
}

TEST_F(StuckUndo, ARepairUndoGoesOnPastAnAddedModThatCannotBeMovedToTheTrash) {
    if (geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
    apply_repairs(id, {"disable:a.jar"});
    write_file(mods / "added.jar", "since");
    content::change_tracked(id, [&](content::TrackedFiles& stored) { stored["mods/added.jar"] = sodium; });
    // In a folder with the sticky bit, only the owner of a file or of the folder may delete the file.
    constexpr uid_t stranger = 4242;
    ASSERT_EQ(chown(mods.c_str(), stranger, stranger), 0) << std::strerror(errno);
    // Gives the folder back to root at the end of the test, also when an assertion leaves it
    // early.
    const Finally owned_again{[&] { EXPECT_EQ(chown(mods.c_str(), 0, 0), 0) << std::strerror(errno); }};
    // The file needs another owner as well as the folder: owning either one would allow the player
    // to move it.
    ASSERT_EQ(chown((mods / "added.jar").c_str(), stranger, stranger), 0) << std::strerror(errno);

    // undo_with takes a function without a result, so the names of the files that stayed are
    // carried out through this variable.
    std::vector<std::string> stayed;
    const auto [error, logged] =
        undo_with([&] { stayed = undo_repairs(id); }, mods, fs::perms::all | fs::perms::sticky_bit);
    EXPECT_EQ(error, "no error");
    EXPECT_EQ(read_files(mods), (Files{{"a.jar", "a"}, {"added.jar", "since"}}));
    // Beside the old version, so the player has to hear of it.
    EXPECT_EQ(stayed, std::vector<std::string>{"added.jar"});
    EXPECT_THAT(logged, AllOf(HasSubstr("added.jar was not moved to the trash"),
                              HasSubstr("Operation not permitted")));
    EXPECT_EQ(entries(), to_json(content::TrackedFiles{{"mods/added.jar", sodium}}));
    EXPECT_EQ(error_of([&] { undo_repairs(id); }), "Nothing to undo");
}

}  // namespace
}  // namespace qm::health
