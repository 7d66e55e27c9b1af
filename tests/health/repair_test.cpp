/*
 * Tests how repairs of a modded instance are planned, applied and undone. plan_repairs looks at
 * the mods folder, the loader and the latest log and gives actions whose ids, such as
 * "disable:a.jar", are what apply_repairs takes. undo_repairs then takes back one run per call,
 * the last one first. The tests compare the mods folder or the mods record before and after, so
 * the order of the apply and undo calls is part of what they check.
 */
#include "content/tracked.h"
#include "core/json_files.h"
#include "core/staging.h"
#include "health/repair/apply.h"
#include "health/repair/plan.h"
#include "modded_instance.h"

namespace qm::health {
namespace {

using Repair = ModdedInstance;

TEST_F(Repair, PlansDuplicatesLibrariesConflictsAndTheCrashForFabricOnly) {
    // Compared as text, 9.0 would beat 10.0. The plan must keep 10.0, so versions have to be
    // compared by their numbers.
    for (const auto* version : {"9.0", "10.0", "1.5"}) add_mod("twice", version, R"("provides": ["alias"])");
    // The alias is met by what twice provides, so only owo and lib need installing, and no kept
    // copy of twice is below 1, which gives the conflict. The other mod wants owo too, yet one
    // install is planned.
    add_mod("needy", "1",
            R"("depends": {"minecraft": "*", "alias": "*", "owo": "*", "lib": "*", "twice": "<1"})");
    add_mod("other", "1", R"("depends": {"owo": "*"})");
    write_file(game / "logs" / "latest.log", "Mixin apply for mod needy failed\n");

    const auto plan = plan_repairs(id);
    EXPECT_THAT(each(plan.actions, &RepairAction::id),
                ElementsAre("disable:twice-1.5.jar", "disable:twice-9.0.jar", "install:lib",
                            "install:owo-lib", "fix-conflicts", "repair-crash"));
    EXPECT_EQ(plan.actions[0].detail,
              "twice is installed twice; keeping 10.0 and disabling this older copy.");

    // On another loader no actions are offered, but the crash is still read from the log.
    instances::change_instance(id, [](Instance& stored) { stored.loader = "forge"; });
    const auto forge = plan_repairs(id);
    EXPECT_FALSE(forge.supported);
    EXPECT_THAT(forge.actions, IsEmpty());
    EXPECT_EQ(forge.crash.value().title, "Mod conflict (Mixin)");

    // A failure with 500 line ends after it is too far up the log to count.
    write_file(game / "logs" / "latest.log", "Mixin apply for mod needy failed\n" + std::string(500, '\n'));
    EXPECT_FALSE(plan_repairs(id).crash);
}

TEST_F(Repair, RunsInOneSecondAreUndoneOneByOne) {
    // The older a.jar.disabled holds the name that switching off a.jar needs, so the undo must
    // bring back both files.
    write_files(mods, {{"a.jar", "a"}, {"a.jar.disabled", "older a"}, {"b.jar", "b"}, {"folder.jar/x", "x"}});
    const auto first = read_files(mods);
    // An id given twice is carried out once.
    EXPECT_THAT(apply_repairs(id, {"disable:a.jar", "disable:a.jar"}).fixed, ElementsAre("Disabled: a.jar"));
    const auto second = read_files(mods);
    apply_repairs(id, {"disable:b.jar"});

    EXPECT_THAT(undo_repairs(id), IsEmpty());
    EXPECT_EQ(read_files(mods), second);
    undo_repairs(id);
    EXPECT_EQ(read_files(mods), first);
    EXPECT_EQ(error_of([&] { undo_repairs(id); }), "Nothing to undo");
}

TEST_F(Repair, AnUndoKeepsTheModsRecordThatCouldNotBeReadAtTheRepair) {
    write_file(mods / "a.jar", "a");
    const auto record = content::tracked_path(id);
    const content::Tracked sodium{.source = "modrinth", .project_id = "AANobbMI", .pinned = true};
    const auto entries = [&] { return content::load_tracked(id); };

    // The record breaks off in the middle, so the repair has no readable state of it to put back
    // later.
    write_file(record, "{\"mods/a.jar\": ");
    apply_repairs(id, {"disable:a.jar"});
    content::change_tracked(id, [&](content::TrackedFiles& stored) { stored = {{"mods/a.jar", sodium}}; });
    undo_repairs(id);
    EXPECT_EQ(to_json(entries()), to_json(content::TrackedFiles{{"mods/a.jar", sodium}}));

    // A record that could be read is put back as it was.
    apply_repairs(id, {"disable:a.jar"});
    content::change_tracked(id, [&](content::TrackedFiles& stored) { stored["mods/a.jar"].pinned = false; });
    undo_repairs(id);
    EXPECT_EQ(to_json(entries()), to_json(content::TrackedFiles{{"mods/a.jar", sodium}}));
}

TEST_F(Repair, TheLastRunIsUndoneFirstAfterTheClockWasSetBack) {
    // This folder's name sorts after the new run's, so choosing the backup by the greatest name
    // would bring back "long ago".
    write_files(instances::instance_dir(id), {{"repair-backups/29990101-000000/mods/a.jar", "long ago"}});
    write_file(mods / "a.jar", "now");
    apply_repairs(id, {"disable:a.jar"});
    undo_repairs(id);
    EXPECT_EQ(read_files(mods), (Files{{"a.jar", "now"}}));
}

TEST_F(Repair, AHalfMadeBackupIsNeverUsed) {
    write_files(mods, {{"a.jar", "a"}, {"b.jar", "b"}});
    const auto shelf = instances::instance_dir(id) / "repair-backups";
    const StagedFolder interrupted{shelf / "20240101-000000"};
    write_files(interrupted.path(), {{"mods/a.jar", "a"}});
    // An empty folder with a finished backup's kind of name doesn't count as a backup either.
    fs::create_directory(shelf / "20240102-000000");

    EXPECT_FALSE(plan_repairs(id).undo_available);
    EXPECT_EQ(error_of([&] { undo_repairs(id); }), "Nothing to undo");
    EXPECT_THAT(list_jar_names(mods), ElementsAre("a.jar", "b.jar"));
}

TEST_F(Repair, SwitchesOffNothingButAnArchiveOfTheModsFolder) {
    write_files(game, {{"outside.jar", ""}, {"mods/notes.txt", ""}});
    const auto before = read_files(game);
    // The names climb out with either slash, are absolute, empty or missing, or belong to no jar.
    // None may be reported as fixed or touch a file.
    const Texts ids{"disable:../outside.jar",
                    "disable:..\\outside.jar",
                    "disable:" + to_text(game / "outside.jar"),
                    "disable:..",
                    "disable:",
                    "disable:gone.jar",
                    "disable:notes.txt",
                    "unknown"};
    EXPECT_THAT(apply_repairs(id, ids).fixed, IsEmpty());
    EXPECT_EQ(read_files(game), before);
}

}  // namespace
}  // namespace qm::health
