#include "../modded_instance.h"
#include "base/guarded.h"
#include "content/tracked.h"
#include "core/logger.h"
#include "health/optimizer/apply.h"
#include "health/repair/apply.h"
#include "support/player.h"

namespace qm::health {
namespace {

/// An undo whose record of installed content is in a state that the launcher cannot change.
class StuckRecord : public ModdedInstance {
protected:
    StuckRecord() {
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
        const auto logged = log().size();
        const auto usual = fs::status(path).permissions();
        fs::permissions(path, stuck);
        const Finally unstuck{[&] { fs::permissions(path, usual); }};
        std::string error;
        as_a_player([&] { error = error_of(undo); });
        return {error, log().substr(logged)};
    }

    const fs::path record = content::tracked_path(id);
};

TEST_F(StuckRecord, NeitherUndoStopsForARecordThatCannotBeWrittenOrRead) {
    const std::pair<fs::path, fs::perms> cases[] = {
        {record.parent_path(), fs::perms::owner_read | fs::perms::owner_exec},
        {record, fs::perms::none},
    };
    for (const auto& [path, stuck] : cases) {
        const auto before = read_files(game);
        apply_optimization(id, {"opt:maxFps=260", "ram:4096", "disable:a.jar"});
        const auto [error, logged] = undo_with([&] { undo_optimization(id); }, path, stuck);
        EXPECT_EQ(error, "no error") << to_text(path);
        EXPECT_EQ(read_files(game), before) << to_text(path);
        EXPECT_EQ(instances::load_instance(id).ram_mb, 2048u);
        EXPECT_THAT(logged, HasSubstr(" WARN  content] ")) << to_text(path);
        EXPECT_EQ(error_of([&] { undo_optimization(id); }), "Nothing to undo");

        apply_repairs(id, {"disable:a.jar"});
        EXPECT_EQ(undo_with([&] { undo_repairs(id); }, path, stuck).first, "no error") << to_text(path);
        EXPECT_EQ(read_files(game), before) << to_text(path);
        EXPECT_EQ(error_of([&] { undo_repairs(id); }), "Nothing to undo");
    }
}

}  // namespace
}  // namespace qm::health
