/*
 * Checks JSON files on disk at three levels: plain reading and writing, a `Store` that loads and
 * changes one typed value, and a `StagedFolder` that swaps a whole folder. The tests work on
 * scratch paths and mostly compare what is left on disk.
 */
#include "core/json_files.h"

#include "base/tasks.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using JsonFiles = LauncherTest;
using Numbers = std::vector<int>;

TEST_F(JsonFiles, FormAndErrors) {
    const auto file = scratch("a/b.json");
    write_json(file, {{"b", "ž/"}, {"a", Json::array()}});
    // Keys come out sorted, although "b" was given first, and neither "ž" nor the slash is
    // escaped.
    EXPECT_EQ(read_file(file), "{\n  \"a\": [],\n  \"b\": \"ž/\"\n}");

    const auto error_reading = [&](const std::string& text) {
        write_file(file, text);
        return error_of([&] { read_file_checked(file); });
    };
    EXPECT_EQ(error_reading("\"\xFF\""), "read " + to_text(file) + ": stream did not contain valid UTF-8");
    // The second value begins at the fourth character, so columns count from 1.
    EXPECT_THAT(error_reading("{} {}"), HasSubstr("line 1, column 4"));
    EXPECT_THAT(error_reading("{\"token\": \"secret"), Not(HasSubstr("secret")));
    EXPECT_EQ(error_reading(std::string(100'000, '[')), "recursion limit exceeded");
    EXPECT_THAT(error_of([&] { read_file_checked(scratch("none")); }), StartsWith("read "));
}

TEST_F(JsonFiles, OverlappingChangesOfAStoreAllCount) {
    const Store<Numbers> store{scratch("numbers.json")};
    // An update that loaded before another had saved would overwrite that one's entry and leave
    // fewer than 20.
    parallel_for(20, 8, [&](std::size_t) { store.update([](Numbers& numbers) { numbers.push_back(1); }); });
    EXPECT_EQ(store.load().size(), 20U);
}

TEST_F(JsonFiles, AnUnreadableStoreReadsAsEmptyAndIsCopiedAsideBeforeItIsReplaced) {
    // Sound JSON, but its second element is no number, so the list as a whole cannot be read.
    write_file(scratch("store/numbers.json"), R"([1, "two"])");
    const Store<Numbers> store{scratch("store/numbers.json")};
    EXPECT_THAT(store.load(), IsEmpty());
    store.save({3});
    EXPECT_THAT(read_files(scratch("store")),
                ElementsAre(testing::Key("numbers.json"),
                            testing::Pair(StartsWith("numbers.json.unreadable-"), R"([1, "two"])")));
}

TEST_F(JsonFiles, AStagedFolderReplacesItsTargetWholeOrNotAtAll) {
    write_files(scratch("saves"), {{"world/old", "1"}});
    {
        const StagedFolder abandoned{scratch("saves/world")};
        write_file(abandoned.path() / "half", "");
        EXPECT_TRUE(is_staged(abandoned.path()));
    }
    EXPECT_EQ(read_files(scratch("saves")), (Files{{"world/old", "1"}}));

    StagedFolder staged{scratch("saves/world")};
    write_file(staged.path() / "new", "2");
    staged.commit();
    // "world/old" is gone: a commit replaces the target and does not merge into it.
    EXPECT_EQ(read_files(scratch("saves")), (Files{{"world/new", "2"}}));
}

}  // namespace
}  // namespace qm::test
