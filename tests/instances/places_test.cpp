/*
 * Tests what the launcher learns from an instance's game folder: its worlds, the place last
 * played, and its replays and screenshots. File times decide which world or picture counts as the
 * latest, so the tests set or move those times themselves. The deletion tests check that
 * delete_media stays inside the instances folder, even when a path climbs or a link points out of
 * it.
 */
#include "instances/last_place.h"
#include "instances/media.h"
#include "instances/store.h"
#include "instances/worlds.h"
#include "support/fixtures.h"

namespace qm::instances {
namespace {

using namespace test;

class Places : public LauncherTest {
protected:
    Places() { init_instance({.name = "A"}); }

    static fs::path file(std::string_view name) { return descendant_path(game_dir("a"), name); }
    // Puts a file's time one hour back, so that the order doesn't hang on how fast the files were
    // written.
    static void age(std::string_view name) {
        fs::last_write_time(file(name), fs::last_write_time(file(name)) - 1h);
    }
};

TEST_F(Places, WorldsAreFoldersWithALevelTheLatestFirst) {
    // The last folder has no level.dat and so is no world. Young's size is the sum of its files, 1
    // + 4 = 5.
    write_files(saves_dir("a"), {{"Old/level.dat", "1"},
                                 {"Old/icon.png", "22"},
                                 {"Young/level.dat", "1"},
                                 {"Young/region/r.mca", "4444"},
                                 {"No level/r.mca", ""}});
    age("saves/Old/level.dat");
    const auto worlds = read_worlds("a");
    ASSERT_EQ(worlds.size(), 2U);
    EXPECT_EQ(std::tie(worlds[0].name, worlds[0].size, worlds[0].icon),
              std::tuple("Young", 5U, std::nullopt));
    EXPECT_EQ(worlds[1].icon, file("saves/Old/icon.png"));
    // An id that leads outside gives an empty list, not an error.
    EXPECT_THAT(read_worlds(".."), IsEmpty());
}

TEST_F(Places, AWorldIsSizedWithoutFollowingALinkBackUp) {
    write_files(saves_dir("a"), {{"W/level.dat", "1"}, {"W/region/r.mca", "4444"}});
    std::error_code cannot_link;
    // The link leads to the folder that holds the world itself. Following it would count the files
    // again, or without end, instead of 1 + 4 = 5.
    fs::create_directory_symlink(saves_dir("a"), file("saves/W/region/back"), cannot_link);
    // Windows makes such links only for administrators or in developer mode, and Wine not at all.
    if (cannot_link) GTEST_SKIP() << "this system makes no directory link here: " << cannot_link.message();
    EXPECT_EQ(read_worlds("a").at(0).size, 5U);
}

TEST_F(Places, TheLastJoinInTheLogDecidesTheLastPlace) {
    EXPECT_FALSE(instance_last_place("a"));
    write_files(saves_dir("a"), {{"New/level.dat", ""}, {"New/icon.png", ""}, {"Old/level.dat", ""}});
    // Not every system lets a folder's time be set, but a new entry moves it on.
    ASSERT_TRUE(eventually([] {
        write_file(file("saves/New/new"), "");
        fs::remove(file("saves/New/new"));
        return modified_time(file("saves/New")) > modified_time(file("saves/Old"));
    }));

    // The last join wins, and port 25565 is dropped from the name while another port is shown. A
    // local server started later, or a line with more text after the port, leads to the latest
    // world instead. Bytes that aren't UTF-8 and spaces at the line's end do no harm.
    const std::pair<const char*, const char*> cases[] = {
        {"\xFF[main/INFO]: Connecting to a.example, 25565 \r\n", "a.example"},
        {"]: Connecting to a.example, 25565\n]: Connecting to b.example, 25566\nmore", "b.example:25566"},
        {"]: Connecting to a.example, 25565\n]: Starting integrated minecraft server version 1", "New"},
        {"]: Connecting to a.example, 25565 and more", "New"},
    };
    for (const auto& [log, name] : cases) {
        write_file(file("logs/latest.log"), log);
        EXPECT_EQ(instance_last_place("a").value().name, name);
    }
    EXPECT_EQ(instance_last_place("a")->image, file("saves/New/icon.png"));

    // A screenshot goes before the world's icon. The newest one counts, its ending may be in
    // capitals, and other files are ignored.
    write_files(file("screenshots"), {{"new.PNG", ""}, {"old.png", ""}, {"z.txt", ""}});
    age("screenshots/old.png");
    EXPECT_EQ(instance_last_place("a")->image, file("screenshots/new.PNG"));
}

TEST_F(Places, ReplaysOfBothModsTellTheirLengthAndWorld) {
    // The broken recording is still listed, without a length or world, but the text file isn't.
    write_files(game_dir("a"), {{"replay_recordings/cut.mcpr", "PK"}, {"flashback/replays/notes.txt", ""}});
    // This length is in milliseconds, so 61500 gives 61 whole seconds.
    write_zip(file("replay_recordings/a.mcpr"),
              {{"metaData.json", R"({"duration": 61500, "serverName": "S"})"}});
    // This length is in game ticks, 20 to a second, so 400 gives 20 seconds.
    write_zip(file("flashback/replays/b.zip"),
              {{"metadata.json", R"({"total_ticks": 400, "world_name": "W"})"}});

    std::vector<std::string> found;
    for (const auto& item : list_media("replay")) {
        found.push_back(fmt::format("{} {} {}", item.name, item.duration_secs.value_or(0), item.world));
    }
    EXPECT_THAT(found, testing::UnorderedElementsAre("a.mcpr 61 S", "b.zip 20 W", "cut.mcpr 0 "));
    EXPECT_THAT(list_media("video"), IsEmpty());
}

TEST_F(Places, DeletesMediaOnlyInsideTheInstances) {
    // The folder instances-old begins with the same letters as instances, so a plain comparison of
    // text would let its files be deleted.
    write_files(data_dir(), {{"instances-old/a.png", ""}, {"instances/a/minecraft/screenshots/a.png", ""}});
    for (const auto& path :
         {data_dir() / "instances-old/a.png", instances_dir() / "../instances-old/a.png"}) {
        EXPECT_EQ(error_of([&] { delete_media(path); }), "That file isn't inside any instance");
    }
    EXPECT_TRUE(path_exists(data_dir() / "instances-old/a.png"));

    const auto screenshot = list_media("screenshot").at(0).path;
    delete_media(screenshot);
    EXPECT_THAT(list_media("screenshot"), IsEmpty());
    // Deleting a file that is already gone is an error.
    EXPECT_NE(error_of([&] { delete_media(screenshot); }), "no error");
}

TEST_F(Places, DeletingMediaFollowsNoLinkOutOfTheInstance) {
    write_files(scratch("pictures"), {{"a.png", "mine"}});
    // Frees the name for the link.
    fs::remove_all(file("screenshots"));
    std::error_code cannot_link;
    fs::create_directory_symlink(scratch("pictures"), file("screenshots"), cannot_link);
    // Windows makes such links only for administrators or in developer mode, and Wine not at all.
    if (cannot_link) GTEST_SKIP() << "this system makes no directory link here: " << cannot_link.message();
    fs::create_directories(file("replay_videos"));
    fs::create_symlink(scratch("pictures/a.png"), file("replay_videos/a.mp4"));

    // The path looks as if it were inside the instance, but the linked folder puts the file
    // outside.
    EXPECT_EQ(error_of([&] { delete_media(file("screenshots/a.png")); }),
              "That file isn't inside any instance");
    // Here the link itself lies in the instance, so it is removed and its target stays.
    delete_media(file("replay_videos/a.mp4"));
    // symlink_status looks at the link itself, where a plain check would follow it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file("replay_videos/a.mp4"))));
    EXPECT_EQ(read_files(scratch("pictures")), (Files{{"a.png", "mine"}}));
}

}  // namespace
}  // namespace qm::instances
