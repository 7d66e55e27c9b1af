/*
 * Follows a version file from its rules and library names to the merged file and the list of
 * downloads. Rules decide what applies to a system, coordinates become paths and addresses, and a
 * chain of inheriting files is folded into one. The last test holds names taken from such files to
 * the shared folder, since they end up in paths on disk.
 */
#include "game/layout.h"
#include "game/libraries.h"
#include "game/maven.h"
#include "game/rules.h"
#include "game/versions.h"
#include "support/fixtures.h"

namespace qm::game {
namespace {

using namespace test;
using VersionFiles = LauncherTest;

// Missing rules allow everything, while an empty list allows nothing, as no rule in it says yes.
TEST(Rules, TheLastRuleThatAppliesDecides) {
    const struct {
        const char* rules;
        bool on_windows;
        bool on_linux;
    } cases[] = {
        {"null", true, true},
        {"[]", false, false},
        {R"([{"action":"allow"},{"action":"disallow","os":{"name":"linux"}}])", true, false},
        {R"([{"action":"allow","os":{"name":"windows","arch":"x86"}}])", false, false},
        {R"([{"action":"allow","os":{"name":"windows","arch":"amd64","version":"^5"}}])", true, false},
        {R"([{"action":"allow","features":{"on":true,"off":false}}])", true, true},
        {R"([{"action":"allow","features":{"on":true,"off":true}}])", false, false},
        {R"([{"action":"allow"},{}])", false, false},
    };
    for (const auto& [rules, on_windows, on_linux] : cases) {
        EXPECT_EQ(rules_allow(parse_json(rules), System::Windows, {"on"}), on_windows) << rules;
        EXPECT_EQ(rules_allow(parse_json(rules), System::Linux, {"on"}), on_linux) << rules;
    }
}

TEST(Maven, CoordinatesBecomePathsAndAddresses) {
    EXPECT_EQ(MavenName::parse("a.b:c:1.2").path(), "a/b/c/1.2/c-1.2.jar");
    // The fourth part is a classifier, parts after it are dropped, and the text after "@" replaces
    // the jar extension.
    EXPECT_EQ(MavenName::parse("a.b:c:1.2:x:ignored@zip").path(), "a/b/c/1.2/c-1.2-x.zip");
    // A plus sign and a space are encoded, but the slashes between folders stay.
    EXPECT_EQ(repository_url("https://host/maven/", "a/1+b/c 1.jar"), "https://host/maven/a/1%2Bb/c%201.jar");
}

TEST_F(VersionFiles, AChainIsMergedDownToTheClientJarOfItsRoot) {
    write_file(
        version_json_path("game"),
        R"({"mainClass":"Game","type":"release","libraries":[1],"arguments":{"game":["a"]},"logging":{"client":{}}})");
    write_file(
        version_json_path("loader"),
        R"({"inheritsFrom":"game","mainClass":"Loader","libraries":[2],"arguments":{"game":["b"],"jvm":["c"]},"logging":{}})");
    write_file(version_json_path("top"), R"({"inheritsFrom":"loader","libraries":[3]})");
    // Libraries run from the top version down to the root, 3, 2, 1, so a loader's come before the
    // game's. Arguments run the other way, a before b. The loader's empty "logging" replaces the
    // game's, and "jar" names the root, whose client is the one to run.
    EXPECT_EQ(merge_version_json("top"),
              parse_json(R"({"id":"top","jar":"game","mainClass":"Loader","type":"release",
        "libraries":[3,2,1],"arguments":{"game":["a","b"],"jvm":["c"]},"logging":{}})"));

    // The chain now goes from top to loader to game and back to top, which must end in an error
    // and not in endless reading.
    write_file(version_json_path("game"), R"({"inheritsFrom":"top"})");
    EXPECT_EQ(error_of([] { merge_version_json("top"); }), "version top inherits without end");
}

TEST_F(VersionFiles, LibrariesOfEveryAgeAreFound) {
    // Of the two asm versions the first one listed wins. The library with "clientreq" false is
    // left out, and the one with an empty address is on the class path but is not downloaded. An
    // entry with natives and no artifact adds no jar to the class path, and "twice" is listed once
    // although two entries name it.
    const auto plan = plan_libraries(parse_json(R"({"libraries":[
        {"name":"a:asm:2@jar","url":"http://files.minecraftforge.net/maven/"},
        {"name":"a:asm:1"},
        {"name":"a:server:1","clientreq":false},
        {"name":"a:patched:1:client","downloads":{"artifact":{"url":""}}},
        {"name":"a:old:1","natives":{"windows":"natives-${arch}"}},
        {"name":"a:twice:1","downloads":{"artifact":{"url":"https://host/twice"}}},
        {"name":"a:twice:1","natives":{"windows":"win"},"downloads":{"artifact":{"url":"https://host/twice"},
         "classifiers":{"win":{"url":"https://host/twice-win"}}}},
        {"name":"a:unpublished:1","natives":{"windows":"win"},"downloads":{"classifiers":{}}}]})"),
                                     System::Windows);
    std::vector<std::string> classpath;
    for (const auto& jar : plan.classpath) classpath.push_back(file_name_of(jar));
    EXPECT_THAT(classpath, ElementsAre("asm-2.jar", "patched-1-client.jar", "twice-1.jar"));
    std::vector<std::string> urls;
    for (const auto& item : plan.downloads) urls.push_back(item.url);
    // The old Forge address is replaced by its https successor, and ${arch} becomes 64.
    EXPECT_THAT(urls, ElementsAre("https://maven.minecraftforge.net/a/asm/2/asm-2.jar",
                                  "https://libraries.minecraft.net/a/old/1/old-1-natives-64.jar",
                                  "https://host/twice", "https://host/twice-win"));
    // These belong to "old" and "twice"; the unpublished one has no file for Windows and is passed
    // over.
    EXPECT_EQ(plan.natives.size(), 2u);
}

TEST_F(VersionFiles, NoNameLeadsOutOfTheSharedFolder) {
    // Each row brings the bad path in by another field: the coordinates, the extension, the
    // artifact path, the jar and the logging file. Drive letters and backslashes are refused on
    // Linux too.
    for (const auto* version : {
             R"({"libraries":[{"name":"a:..:.."}]})",
             R"({"libraries":[{"name":"a:b:1@jar/../../../../../x"}]})",
             R"({"libraries":[{"name":"a:b:1","downloads":{"artifact":{"path":"C:/x.jar"}}}]})",
             R"({"jar":"../x","downloads":{"client":{}}})",
             R"({"logging":{"client":{"file":{"id":"..\\x"}}}})",
         }) {
        EXPECT_THAT(error_of([&] { plan_libraries(parse_json(version), System::Linux); }),
                    StartsWith("invalid "))
            << version;
    }
    // Entry names inside a natives archive are held to the same rule when it is unpacked.
    write_zip(scratch("natives.jar"), {{"../evil.dll", "code"}});
    EXPECT_THAT(error_of([&] { unpack_natives({{scratch("natives.jar")}}, scratch("natives")); }),
                HasSubstr("invalid path"));
}

}  // namespace
}  // namespace qm::game
