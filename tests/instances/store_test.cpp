/*
 * Tests how instances are created, listed, changed, duplicated and deleted, along with their icons
 * and mod templates. Each instance is a folder under the instances folder with an instance.json
 * and a game folder, and its id is the folder's name. That is why many tests try ids and paths
 * that lead elsewhere. Others compare the stored record or whole folders afterwards, to show that
 * a refused or failed call changed nothing.
 */
#include "instances/store.h"

#include "base/tasks.h"
#include "core/json_files.h"
#include "instances/icon.h"
#include "instances/templates.h"
#include "support/fixtures.h"

namespace qm::instances {
namespace {

using namespace test;
using InstanceStore = LauncherTest;

// Keeps the order of the listing, which one test depends on.
std::vector<std::string> listed_ids() {
    std::vector<std::string> ids;
    for (const auto& instance : load_all_instances()) ids.push_back(instance.id);
    return ids;
}

TEST_F(InstanceStore, MakesIdsFromNames) {
    // The cases share one data folder, so their order matters: the second and third find the id
    // taken and get -2 and -3. Any character other than an ASCII letter or digit becomes a dash,
    // and dashes at the ends are dropped. If nothing is left, the id is "instance". The Turkish
    // capital turns into an i and a combining dot, which becomes the dash in "i-zmir". The id
    // passed in is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"Můj svět", "m-j-sv-t"},
        {"MŮJ SVĚT", "m-j-sv-t-2"},
        {"Můj svět!", "m-j-sv-t-3"},
        {"A  B", "a--b"},
        {"--x--", "x"},
        {"../..", "instance"},
        {"", "instance-2"},
        {"İzmir", "i-zmir"},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(init_instance({.id = "mine", .name = name}).id, id);

    const auto stored = load_instance("x");
    EXPECT_EQ(stored.loader, "vanilla");
    EXPECT_GT(stored.created, 0);
    EXPECT_TRUE(is_folder(game_dir("x") / "shaderpacks"));
    EXPECT_EQ(read_file_checked(instance_file("x")).size(), 22U);
}

TEST_F(InstanceStore, LosesNothingToSimultaneousCallers) {
    // All eight callers want the id "same", and each must end up with its own folder.
    parallel_for(8, 8, [](std::size_t) { init_instance({.name = "Same"}); });
    EXPECT_EQ(listed_ids().size(), 8U);
    // Reading, changing and writing must be one step for other callers. If two of them read the
    // same value, one increment is lost and the sum stays below 16.
    parallel_for(16, 8,
                 [](std::size_t) { change_instance("same", [](Instance& it) { ++it.playtime_secs; }); });
    EXPECT_EQ(load_instance("same").playtime_secs, 16U);
}

TEST_F(InstanceStore, ListsByLatestActivityAndSkipsWhatIsBroken) {
    // The time of last play counts before the time of creation: 500, then 300, then nothing for
    // the blank record. Records that can't be read, a staging folder and a stray file are left
    // out.
    write_files(instances_dir(), {{"old/instance.json", R"({"created": 100, "lastPlayed": 500})"},
                                  {"new/instance.json", R"({"created": 300})"},
                                  {"blank/instance.json", "{}"},
                                  {"cut/instance.json", "{"},
                                  {"mistyped/instance.json", R"({"ramMb": -1})"},
                                  {".0123456789ab.part/instance.json", "{}"},
                                  {"stray.txt", ""}});
    EXPECT_THAT(listed_ids(), ElementsAre("old", "new", "blank"));
    // Broken JSON is reported like a missing instance, but a value of the wrong type is named.
    EXPECT_EQ(error_of([] { load_instance("cut"); }), "Instance cut doesn't exist");
    EXPECT_THAT(error_of([] { load_instance("mistyped"); }), HasSubstr("u32"));
}

TEST_F(InstanceStore, AValueOfTheWrongKindIsRefusedWithItsKey) {
    // 4294967296 is one more than a u32 can hold, and 2048.0 is refused for its decimal point
    // although it is whole. An error inside a map names the map's key, not the inner one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ramMb": 4294967296})", "invalid value for `ramMb`: number `4294967296`, expected u32"},
        {R"({"width": -1})", "invalid value for `width`: number `-1`, expected u32"},
        {R"({"height": 2048.0})", "invalid value for `height`: number `2048.0`, expected u32"},
        {R"({"name": null})", "invalid value for `name`: null, expected a string"},
        {R"({"created": "now"})", "invalid value for `created`: string, expected i64"},
        {R"({"lightMode": 1})", "invalid value for `lightMode`: number `1`, expected a boolean"},
        {R"({"modProfiles": {"p": [1]}})", "invalid value for `modProfiles`: number `1`, expected a string"},
        {R"({"modProfiles": null})", "invalid value for `modProfiles`: null, expected a map"},
        {"[]", "invalid value: array, expected an object"},
    };
    for (const auto& [record, error] : cases) {
        write_file(instance_file("a"), record);
        EXPECT_EQ(error_of([] { load_instance("a"); }), error) << record;
        // A refused record stays in its file, so it can still be mended by hand.
        EXPECT_EQ(read_file(instance_file("a")), record);
    }
}

TEST_F(InstanceStore, NoIdOrSubFolderLeadsOutside) {
    // The record beside the instances folder is what the id ".." would reach, so such an id would
    // find something to load or delete.
    write_files(data_dir(), {{"instance.json", "{}"}, {"instances/a/instance.json", "{}"}});
    const auto before = read_files(data_dir());
    for (const std::string& id :
         std::vector<std::string>{"", ".", "..", ". .", "a/..", "a\\..", "C:", {"a\0b", 3}}) {
        EXPECT_THAT(error_of([&] { load_instance(id); }), StartsWith("Instance ")) << id;
        EXPECT_THAT(error_of([&] { save_instance({.id = id}); }), StartsWith("Instance ")) << id;
        remove_instance_dir(id);
    }
    for (const auto* sub : {"../x", "..\\x", "/x", "C:x", "mods/./x"}) {
        EXPECT_EQ(error_of([&] { instance_path("a", sub); }), "Instance a doesn't exist") << sub;
    }
    EXPECT_EQ(read_files(data_dir()), before);
    // This is where "../x" would lead from the game folder.
    EXPECT_FALSE(path_exists(instance_dir("a") / "x"));

    EXPECT_EQ(instance_path("a", ""), game_dir("a"));
    // Asking for a sub-folder creates it, as only the record was written above.
    EXPECT_TRUE(is_folder(instance_path("a", "logs")));
}

TEST_F(InstanceStore, AnUpdateKeepsHistoryAndForgetsAnOutdatedInstallation) {
    auto stored =
        init_instance({.name = "A", .installed_id = "1.21", .playtime_secs = 9, .mod_profiles = {{"p", {}}}});
    stored.name = "B";
    stored.ram_mb = 2048;
    // The caller's record lacks the installation, play time and mod profiles, and the stored ones
    // must survive.
    EXPECT_EQ(update_instance({.id = "a", .name = "B", .loader = "vanilla", .ram_mb = 2048}), stored);
    EXPECT_EQ(load_instance("a"), stored);

    // Another loader version makes the installation outdated, so its id is cleared.
    stored.loader_version = "2";
    EXPECT_EQ(update_instance(stored).installed_id, "");
}

TEST_F(InstanceStore, AnUpdateWithABlankNameIsRefusedAndChangesNothing) {
    const auto stored = init_instance({.name = "A"});
    for (const auto* name : {"", "   ", "\u00A0\t"}) {
        auto edited = stored;
        edited.name = name;
        // Changed as well, so that a partly saved update would show in the comparison at the end.
        edited.group = "changed";
        EXPECT_EQ(error_of([&] { update_instance(edited); }), "Enter a name for the instance") << name;
    }
    update_settings([](Settings& settings) { settings.language = "cs"; });
    EXPECT_EQ(error_of([&] { update_instance({.id = stored.id}); }), "Zadej název instance");
    EXPECT_EQ(load_instance(stored.id), stored);
}

TEST_F(InstanceStore, AFolderCopiedByHandNeverActsOnItsOriginal) {
    const auto original = init_instance({.name = "A"});
    // The copied record is the same as the original's, so the id must come from the folder's name.
    // Otherwise the update and the removal below would hit the original.
    copy_dir_all(instance_dir("a"), instance_dir("a copy"));

    auto copy = load_instance("a copy");
    copy.name = "Changed";
    update_instance(copy);
    remove_instance_dir(copy.id);
    EXPECT_THAT(load_all_instances(), ElementsAre(original));
}

TEST_F(InstanceStore, ADuplicateHasTheFilesButNotTheHistory) {
    init_instance({.name = "Survival", .installed_id = "1.21", .last_played = 5, .playtime_secs = 9});
    const Files files{{"saves/Svět/level.dat", "level"}, {"mods/a.jar", "mod"}};
    write_files(game_dir("survival"), files);

    const auto copy = duplicate_instance("survival");
    // Last play and play time start again from zero, while the installation is kept. The creation
    // time is taken from the result because it can't be known beforehand.
    EXPECT_EQ(copy, (Instance{.id = "survival--kopie",
                              .name = "Survival (kopie)",
                              .loader = "vanilla",
                              .installed_id = "1.21",
                              .created = copy.created}));
    EXPECT_EQ(load_instance(copy.id), copy);
    EXPECT_EQ(read_files(game_dir(copy.id)), files);
    // The name is the same as for the first copy, so the id needs a number.
    EXPECT_EQ(duplicate_instance("survival").id, "survival--kopie-2");
}

TEST_F(InstanceStore, ADuplicateKeepsLinksAsLinks) {
    init_instance({.name = "Linked"});
    write_files(scratch("shared"), {{"shots/a.png", "picture"}, {"options.txt", "fov:90"}});
    // A day-old time reveals a copy that writes through the link, even if the contents come out
    // the same.
    const auto old_time = fs::last_write_time(scratch("shared/options.txt")) - std::chrono::hours{24};
    fs::last_write_time(scratch("shared/options.txt"), old_time);
    // A folder, a file and a target that doesn't exist. The last would make a copy that follows
    // links fail.
    const std::pair<const char*, fs::path> links[] = {
        {"screenshots", scratch("shared/shots")},
        {"options.txt", scratch("shared/options.txt")},
        {"gone", scratch("shared/nothing here")},
    };
    std::error_code cannot_link;
    for (const auto& [name, target] : links) {
        // Clears anything that already has this name, since a link can't be made over it.
        fs::remove_all(game_dir("linked") / name);
        // Windows tells links to folders from links to files, so the kind must fit the target.
        if (is_folder(target)) {
            fs::create_directory_symlink(target, game_dir("linked") / name, cannot_link);
        } else {
            fs::create_symlink(target, game_dir("linked") / name, cannot_link);
        }
        // Windows makes such links only for administrators or in developer mode, and Wine not at all.
        if (cannot_link) GTEST_SKIP() << "this system makes no link here: " << cannot_link.message();
    }

    const auto copy = duplicate_instance("linked");
    for (const auto& [name, target] : links) {
        const auto link = game_dir(copy.id) / name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        EXPECT_EQ(fs::read_symlink(link), target) << name;
    }
    EXPECT_EQ(fs::last_write_time(scratch("shared/options.txt")), old_time);
    EXPECT_EQ(read_files(scratch("shared")), (Files{{"shots/a.png", "picture"}, {"options.txt", "fov:90"}}));
}

TEST_F(InstanceStore, TakesOnlyAPictureOfModestSizeAsIcon) {
    init_instance({.name = "A", .icon = "box"});
    // The big file is one byte over 8 MiB. The last one has an ending in capitals and an accented
    // name, and is accepted although its contents are no real image.
    write_files(scratch(""),
                {{"a.exe", "x"}, {"big.png", std::string((8 << 20) + 1, 'x')}, {"č.PNG", "picture"}});
    EXPECT_THAT(error_of([&] { set_instance_icon("a", scratch("a.exe")); }), HasSubstr("must be a picture"));
    EXPECT_THAT(error_of([&] { set_instance_icon("a", scratch("big.png")); }), HasSubstr("too big"));
    // A refused picture leaves the earlier icon in place.
    EXPECT_EQ(load_instance("a").icon, "box");

    set_instance_icon("a", scratch("č.PNG"));
    const auto icon = load_instance("a").icon;
    ASSERT_THAT(icon, StartsWith("img:icon-"));
    // Without the four characters "img:" the value is the name of a file in the instance's folder,
    // which holds a copy of the picture.
    EXPECT_EQ(read_file(child_path(instance_dir("a"), icon.substr(4))), "picture");
}

TEST(Templates, AddEachModOnceAndOnlyForTheirLoaders) {
    // The repeated template adds nothing twice and the unknown one is skipped. The numbers here
    // depend on the template lists and change with them.
    EXPECT_EQ(template_mod_slugs({"smp", "cinematic", "smp", "unknown"}, "fabric", {}).size(), 13U);
    EXPECT_EQ(template_mod_slugs({"pvp18"}, "forge", {}).size(), 15U);
    EXPECT_THAT(template_mod_slugs({"pvp18"}, "fabric", {}), IsEmpty());
    EXPECT_THAT(template_mod_slugs({"pvp", "pvp18"}, "neoforge", {}), IsEmpty());

    // The slugs passed as the last argument come first in the result.
    const auto optimized = template_mod_slugs({"pvp"}, "quilt", {"lithium", "moreculling"});
    EXPECT_EQ(optimized.front(), "lithium");
    EXPECT_EQ(optimized.size(), 35U);
}

}  // namespace
}  // namespace qm::instances
