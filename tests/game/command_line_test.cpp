/*
 * Builds launch plans from version files and checks the command lines they become. Small made-up
 * cases pin down the choice of garbage collector, the splitting of arguments, the hiding of the
 * token and the use of an argument file. The last test takes a folder of real version files,
 * stores them all so that inheritance can be resolved, and checks each one for Windows and for
 * Linux.
 */
#include "game/command_line.h"

#include <set>

#include "base/text.h"
#include "core/json_files.h"
#include "game/layout.h"
#include "game/versions.h"
#include "support/fixtures.h"

namespace qm::game {
namespace {

using namespace test;
using testing::Contains;
using testing::Each;
using CommandLines = LauncherTest;

// The libraries come from the real planner, so a test that wants a certain class path has to
// replace it afterwards. The server is given without a port, which leaves the default to the code
// that builds the line.
LaunchPlan plan_for(const Json& version, System system) {
    return {.system = system,
            .version = version,
            .libraries = plan_libraries(version, system),
            .client_jar = "client.jar",
            .game_dir = "game folder",
            .natives_dir = "natives",
            .game_assets = "assets",
            .account = {.kind = "msa", .username = "Alex", .uuid = "uuid", .access_token = "SECRET"},
            .width = 800,
            .height = 600,
            .jvm = {.java_major = 17, .ram_mb = 2048},
            .destination = {.server = "example.test"}};
}

TEST(JvmOptions, OneCollectorThatThisJavaHas) {
    // With "auto", 4096 MB on Java 21 is just enough for ZGC and 4095 MB is not. Java 17 gets G1
    // even when ZGC is asked for, and Java 25 gets ZGC without the generational flag. A collector
    // among the player's own arguments leaves none to add, since Java refuses to start with two.
    const std::pair<JvmOptions, const char*> cases[] = {
        {{21, 4096, "auto"}, "-XX:+UseZGC -XX:+ZGenerational"},
        {{25, 2048, "zgc"}, "-XX:+UseZGC"},
        {{21, 4095, "auto"}, "-XX:+UseG1GC"},
        {{17, 8192, "zgc"}, "-XX:+UseG1GC"},
        {{25, 8192, "g1"}, "-XX:+UseG1GC"},
        {{25, 8192, "zgc", {"-XX:+UseShenandoahGC"}}, ""},
    };
    for (const auto& [options, expected] : cases) {
        auto flags = tuning_arguments(options);
        // Other tuning flags are dropped here, so they may change without touching this table.
        std::erase_if(flags, [](const auto& flag) {
            return !flag.ends_with("GC") && !flag.ends_with("ZGenerational");
        });
        EXPECT_EQ(join(flags, " "), expected);
    }
}

TEST(JvmOptions, QuotesHoldAnArgumentTogether) {
    // The backslash before the closing quote is part of a Windows path and must not escape the
    // quote. In an argument file backslashes do escape, so there each one is doubled and every
    // argument is quoted.
    const auto arguments = split_arguments(" -Xss1M\t-Dpath=\"C:\\My Games\\\"\n");
    EXPECT_THAT(arguments, ElementsAre("-Xss1M", "-Dpath=C:\\My Games\\"));
    EXPECT_EQ(argument_file_text(arguments), "\"-Xss1M\"\n\"-Dpath=C:\\\\My Games\\\\\"\n");
}

TEST_F(CommandLines, AnOldVersionKeepsItsValuesWholeAndItsTokenOutOfTheLog) {
    auto plan =
        plan_for({{"minecraftArguments", "${auth_session} --gameDir ${game_directory}"}}, System::Windows);
    plan.libraries.classpath = {"a.jar"};
    // A placeholder in the player's own argument has to stay as written; just those of the version
    // file are filled in.
    plan.jvm.user_arguments = {"-Down=${classpath}"};
    EXPECT_THAT(loggable_command_line(plan),
                HasSubstr("-Djava.library.path=natives -cp a.jar;client.jar -Down=${classpath} "
                          "net.minecraft.client.main.Main token:***:uuid"));
    // The old format is one string, split before its values are filled in: "game folder" stays one
    // argument despite its space. The token is real here, while the loggable line above shows ***
    // in its place.
    EXPECT_THAT(
        build_command_line(plan).game,
        ElementsAre("net.minecraft.client.main.Main", "token:SECRET:uuid", "--gameDir", "game folder",
                    "--width", "800", "--height", "600", "--server", "example.test", "--port", "25565"));

    // Reads the plan afresh on each call, so the changes below take effect.
    const auto needs_file = [&] { return needs_argument_file(build_command_line(plan), plan); };
    EXPECT_FALSE(needs_file());
    // 6000 entries of "a.jar" with their separators make about 36,000 characters, more than the
    // 32,767 that Windows allows for a command line.
    plan.libraries.classpath.resize(6000, "a.jar");
    EXPECT_TRUE(needs_file());
    // Java 8 cannot read argument files, so the long line has to stay as it is.
    plan.jvm.java_major = 8;
    EXPECT_FALSE(needs_file());
}

/// Stores the game versions among the samples, and answers every version file, the loaders' too.
std::vector<Json> sample_versions(const fs::path& samples) {
    std::vector<Json> versions;
    for (const auto& entry : fs::recursive_directory_iterator{samples}) {
        if (extension_of(entry.path()) != "json") continue;
        auto file = read_file_checked(entry.path());
        // An old installer's profile wraps the version file, and just the inner part is stored.
        if (file.contains("versionInfo")) file = Json(file["versionInfo"]);
        if (json_at(file, "libraries", "common").is_array()) {
            // A Fabric loader's own list, of which its service makes a profile for each game version.
            file = {{"id", "fabric"},
                    {"inheritsFrom", "1.21.4"},
                    {"mainClass", "Knot"},
                    {"libraries", file["libraries"]["common"]}};
        }
        if (!file.contains("id") || !file.contains("mainClass")) continue;
        // Everything is stored before any version is tried, as a loader may be met earlier than
        // the game version it inherits from.
        write_json(version_json_path(text_at(file, "id")), file, Flush::No);
        versions.push_back(file);
    }
    return versions;
}

void expect_right_libraries(const Libraries& libraries, System system) {
    std::set<std::string> seen;
    std::string natives;
    for (const auto& jar : libraries.classpath) {
        // The folder above the version's, with what follows the version in the file's name.
        const auto version = file_name_of(jar.parent_path());
        // Two versions of one library give the same key and fail the insert: asm/9.6/asm-9.6.jar
        // and asm/9.7/asm-9.7.jar both become the folder asm with "asm-.jar". A jar with a
        // classifier keeps it in the key, so it may stand beside the main jar.
        EXPECT_TRUE(seen.insert(to_text(jar.parent_path().parent_path()) +
                                replace_all(file_name_of(jar), version, ""))
                        .second)
            << to_text(jar);
        if (contains(file_name_of(jar), "natives-")) natives += file_name_of(jar) + " ";
    }
    for (const auto& jar : libraries.natives) natives += file_name_of(jar.path) + " ";
    for (const std::string other : {"windows", "linux", "osx", "macos"}) {
        // This works both ways: natives of the system in question must be there, and those of the
        // other names must not.
        EXPECT_EQ(contains(natives, "natives-" + other), other == system_name(system)) << natives;
    }
    for (const auto& item : libraries.downloads) EXPECT_THAT(item.url, StartsWith("https://"));
}

TEST_F(CommandLines, EveryRealVersionGivesASoundOne) {
    const auto samples = platform::environment_variable("QM_SAMPLES");
    if (!samples) GTEST_SKIP() << "QM_SAMPLES names no folder of real version files";
    const auto versions = sample_versions(to_path(*samples));
    ASSERT_THAT(versions, Not(IsEmpty()));

    // Each file is copied, because the game version it inherits from may be replaced below.
    for (auto file : versions) {
        // A loader whose game version is not among the samples is tried on a recent one.
        if (file.contains("inheritsFrom") && !is_file(version_json_path(text_at(file, "inheritsFrom"))))
            file["inheritsFrom"] = "26.2";
        for (const auto system : {System::Windows, System::Linux}) {
            SCOPED_TRACE(text_at(file, "id") + " on " + std::string{system_name(system)});
            const auto plan = plan_for(with_inherited(file), system);
            const auto line = build_command_line(plan);
            // A placeholder left unfilled or an empty argument would reach the game as it stands.
            EXPECT_THAT(line.all(), Each(testing::AllOf(Not(HasSubstr("${")), Not(IsEmpty()))));
            EXPECT_THAT(line.jvm, Contains("-cp").Times(1));
            EXPECT_THAT(line.jvm, Contains(testing::EndsWith(system == System::Windows ? ".jar;client.jar"
                                                                                       : ".jar:client.jar")));
            // This option exists on macOS alone, so its presence would mean that a rule for
            // another system was applied.
            EXPECT_THAT(line.jvm, Not(Contains("-XstartOnFirstThread")));
            EXPECT_EQ(line.game.front(), text_at(file, "mainClass"));
            // Newer version files may carry the window size and the server themselves, so the
            // launcher's own arguments must not repeat them.
            EXPECT_THAT(line.game, Contains("--width").Times(1));
            EXPECT_THAT(line.game, Contains("example.test").Times(1));
            expect_right_libraries(plan.libraries, system);
        }
    }
}

}  // namespace
}  // namespace qm::game
