/*
 * Rebuilds on disk the state a killed exchange leaves behind, then checks that recovery restores
 * the earlier files and removes the work note. The state is captured inside the callback that
 * writes the record, while the exchange is still open. The exchange then finishes normally, so the
 * captured files and note have to be put back before recovery runs.
 */
#include "core/exchange.h"

#include "core/data_dir.h"
#include "core/work_notes.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

class Exchanges : public LauncherTest {
protected:
    /// Leaves files and note as an earlier run would have, had it been killed just after writing the record.
    void be_killed() const {
        write_files(folder, before);
        Files files;
        std::string note;
        // The entry with one path loses its file; the entry with two puts staged in the place of
        // world.
        exchange_with_record({{folder / "old.jar"}, {folder / "world", folder / "staged"}}, folder / "record",
                             [&] {
                                 write_file(folder / "record", "new");
                                 files = read_files(folder);
                                 note = read_file(list_folder(work_notes_dir()).at(0));
                             });
        EXPECT_EQ(read_files(folder), (Files{{"record", "new"}, {"world/level", "new"}}));
        fs::remove_all(folder);
        write_files(folder, files);
        write_file(work_notes_dir() / "earlier.exchange", note);
    }

    const fs::path folder = data_dir();
    const Files before{
        {"old.jar", "old"}, {"record", "old"}, {"staged/level", "new"}, {"world/level", "old"}};
};

TEST_F(Exchanges, TheNextStartTakesBackWhatAKillHasInterrupted) {
    for (const bool world_is_missing : {false, true}) {
        be_killed();
        // Leaves nothing at world, as if the kill had come before the staged folder was moved in.
        if (world_is_missing) fs::rename(folder / "world", folder / "staged");
        EXPECT_TRUE(take_back_interrupted_exchanges());
        EXPECT_EQ(read_files(folder), before);
        EXPECT_THAT(list_folder(work_notes_dir()), IsEmpty());
    }
}

}  // namespace
}  // namespace qm::test
