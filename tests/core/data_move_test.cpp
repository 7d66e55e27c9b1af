/*
 * Moves a data directory between two scratch folders and then checks the files on both sides and
 * the directory the settings name. The fixture fills the old folder with two files that should
 * move and clips.json, which should stay. Refused or failed moves come back as error text, and
 * afterwards the source must still be complete and still be the active directory.
 */
#include "core/data_move.h"

#include "support/fixtures.h"

namespace qm::test {
namespace {

std::string by_id(const std::string& instance) {
    return instance;
}

std::string refusal(const fs::path& destination) {
    return error_of([&] { move_data_dir(to_text(destination), by_id); });
}

class DataMove : public LauncherTest {
protected:
    DataMove() {
        write_files(old_dir, data);
        write_file(old_dir / "clips.json", "stays");
    }

    // Compares only the number of files: the two in data plus clips.json make 3.
    void expect_untouched() const {
        EXPECT_EQ(data_dir(), old_dir);
        EXPECT_EQ(read_files(old_dir).size(), data.size() + 1);
    }

    const Files data{{"accounts.json", "a"}, {"instances/x/minecraft/saves/Můj svět/level.dat", "w"}};
    // Read once, before any move, so it keeps naming the source after data_dir() has changed.
    const fs::path old_dir = data_dir();
    const fs::path new_dir = scratch("nová");
};

TEST_F(DataMove, TakesEverythingButTheFixedFilesAndAStaleSaveDoesNotUndoIt) {
    // Copied before the move, so saving it later must change the width to 800 without bringing
    // back the old directory.
    auto page_copy = current_settings();
    move_data_dir(to_text(new_dir), by_id);
    EXPECT_EQ(read_files(new_dir), data);
    EXPECT_EQ(read_files(old_dir), (Files{{"clips.json", "stays"}}));
    EXPECT_FALSE(path_exists(old_dir / "instances"));

    page_copy.width = 800;
    save_settings_from_page(page_copy);
    EXPECT_EQ(data_dir(), new_dir);
    EXPECT_EQ(current_settings().width, 800U);
}

TEST_F(DataMove, RefusesADestinationThatWouldCostData) {
    write_file(scratch("taken/accounts.json"), "someone else's");
    EXPECT_EQ(refusal(old_dir / "inner"), "The new folder can't be inside the old one.");
    // Climbs out of "taken" and comes back by the old folder's name, which a plain comparison of
    // path prefixes would miss.
    EXPECT_EQ(refusal(scratch("taken") / ".." / old_dir.filename()),
              "The new folder can't be inside the old one.");
    EXPECT_EQ(refusal(""), "Choose the new folder.");
    EXPECT_THAT(refusal(scratch("taken")), HasSubstr("already contains accounts.json"));
    EXPECT_EQ(read_file(scratch("taken/accounts.json")), "someone else's");
    expect_untouched();
}

TEST_F(DataMove, RefusesAFolderInsideTheOldOneReachedThroughALink) {
    std::error_code cannot_link;
    fs::create_directory_symlink(old_dir, scratch("link to the old one"), cannot_link);
    // Windows makes such links only for administrators or in developer mode, and Wine not at all.
    if (cannot_link) GTEST_SKIP() << "this system makes no directory link here: " << cannot_link.message();
    EXPECT_EQ(refusal(scratch("link to the old one/instances")),
              "The new folder can't be inside the old one.");
    expect_untouched();
}

TEST_F(DataMove, AFailureAfterTheCopyLeavesTheSourceAndCanBeRetried) {
    // A non-empty directory where the settings file belongs makes saving the settings fail.
    fs::remove(settings_path());
    write_file(settings_path() / "in the way", "");
    EXPECT_NE(error_of([&] { move_data_dir(to_text(new_dir), by_id); }), "no error");
    fs::remove_all(settings_path());
    expect_untouched();

    move_data_dir(to_text(new_dir), by_id);
    EXPECT_EQ(read_files(new_dir), data);
}

}  // namespace
}  // namespace qm::test
