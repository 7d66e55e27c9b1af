/*
 * Unpacks Java runtimes and installs old Forge profiles from small archives made on the spot, then
 * looks at the files left on disk. Success means that the right files are found in the right
 * folders; failure means a certain error text and no half-finished install. The last test tells
 * Forge from NeoForge by the libraries in a version file, since their ids can be the same.
 */
#include "base/zip_reader.h"
#include "core/json_files.h"
#include "game/forge_installer.h"
#include "game/java.h"
#include "game/layout.h"
#include "platform/system.h"
#include "support/fixtures.h"

namespace qm::game {
namespace {

using namespace test;
using Installers = LauncherTest;

TEST_F(Installers, AWindowsRuntimeIsFoundInItsTopFolder) {
    const auto folder = scratch("21");
    // A folder that does not exist yet gives no result rather than an error.
    EXPECT_EQ(find_javaw(folder, System::Windows), std::nullopt);
    write_zip(scratch("java.zip"), {{"jre/bin/javaw.exe", "quiet"}, {"jre/bin/java.exe", "console"}});
    unpack_java_runtime(folder, scratch("java.zip"));
    const auto javaw = find_javaw(folder, System::Windows).value();
    EXPECT_EQ(read_file(javaw), "quiet");
    EXPECT_EQ(read_file(find_java_exe(javaw)), "console");
    // The search takes the top folder of the archive as well as the folder above it.
    EXPECT_EQ(find_javaw(folder / "jre", System::Windows), javaw);
}

TEST_F(Installers, ARuntimeKeepsTheEmptyFoldersOfItsArchive) {
    // The first three stand for the archive's own root.
    write_zip(scratch("java.zip"), {{"./", ""},
                                    {"/", ""},
                                    {"\\", ""},
                                    {"jre/bin/javaw.exe", "quiet"},
                                    {"jre/legal/", ""},
                                    {"jre/lib/security/policy/", ""},
                                    {"conf\\", ""}});
    unpack_java_runtime(scratch("21"), scratch("java.zip"));
    for (const auto* folder : {"jre/legal", "jre/lib/security/policy", "conf"})
        EXPECT_TRUE(is_folder(scratch("21") / folder)) << folder;
    // Just files are listed here, so the folder entries must not have become empty files.
    EXPECT_EQ(read_files(scratch("21")), (Files{{"jre/bin/javaw.exe", "quiet"}}));
}

TEST_F(Installers, ARuntimeThatFailsToUnpackLeavesNothing) {
    // The sound entry comes first and may be written before the bad path is met, so a refusal has
    // to clean up as well. From jre/z the three steps up lead out of the target folder.
    write_zip(scratch("escaping.zip"), {{"jre/bin/javaw.exe", "quiet"}, {"jre/z/../../../evil", "code"}});
    write_zip(scratch("damaged.zip"), {{"jre/bin/javaw.exe", std::string(5000, 'a')}});
    auto damaged = read_file(scratch("damaged.zip"));
    // The local header takes 30 bytes and the name 17, so byte 60 lies beyond both. The archive
    // still opens, and the fault shows when the entry is read, which is why the error names it.
    damaged[60] ^= 0x55;
    write_file(scratch("damaged.zip"), damaged);
    write_file(scratch("no archive.zip"), "PK not a zip");
    // An archive that cannot be opened or read says so alone, as the archive reader does.
    const auto unreadable = [&](const char* archive) {
        return testing::Eq(error_of([&] { const ZipReader reader{scratch(archive)}; }));
    };
    const std::pair<const char*, testing::Matcher<std::string>> cases[] = {
        {"escaping.zip", StartsWith("extract java: invalid path")},
        {"damaged.zip", StartsWith("extract java: jre/bin/javaw.exe: ")},
        {"no archive.zip", unreadable("no archive.zip")},
        {"missing.zip", unreadable("missing.zip")},
    };
    for (const auto& [archive, error] : cases) {
        EXPECT_THAT(error_of([&] { unpack_java_runtime(scratch("java/21"), scratch(archive)); }), error)
            << archive;
        // The folder above the target is read, so leftovers beside the runtime would be noticed
        // too.
        EXPECT_THAT(read_files(scratch("java")), IsEmpty()) << archive;
    }
}

TEST_F(Installers, ALegacyProfileIsCheckedAndCompleted) {
    const auto install = [&](const Files& entries) {
        // The jar of the previous case goes first, so each case sees its own entries alone.
        fs::remove(scratch("installer.jar"));
        write_zip(scratch("installer.jar"), entries);
        return error_of([&] { install_legacy_forge(scratch("installer.jar"), "1.7.10"); });
    };
    EXPECT_EQ(install({{"other", ""}}), "Unknown Forge installer (install_profile.json is missing)");
    // Each profile gets one check further than the one before, and the last gets through them all.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "install_profile bez id"},
        {R"({"versionInfo":{"id":"f"}})", "install_profile bez cesty k Forge"},
        {R"({"versionInfo":{"id":"f"},"install":{"path":"a:b:1"}})", "install_profile bez souboru Forge"},
        {R"({"versionInfo":{"id":"f"},"install":{"path":"a:b:1","filePath":"x"}})",
         "x: not in the installer"},
        {R"({"versionInfo":{"id":"f","jar":"own"},"install":{"path":"a:b:1","filePath":"forge.jar"}})",
         "no error"},
    };
    for (const auto& [profile, error] : cases) {
        // Asked before each install, this shows that the failed cases so far have stored no
        // version.
        EXPECT_FALSE(is_version_installed("f"));
        EXPECT_EQ(install({{"install_profile.json", profile}, {"forge.jar", "forge"}}), error);
    }
    // The missing parent is filled in from the game version passed to the installer, while the
    // profile's own "jar" stays.
    EXPECT_EQ(read_file_checked(version_json_path("f")),
              parse_json(R"({"id":"f","jar":"own","inheritsFrom":"1.7.10"})"));
    // The jar is stored under the path of its coordinates, a:b:1, and not under its name in the
    // installer.
    EXPECT_EQ(read_files(libraries_dir()), (Files{{"a/b/1/b-1.jar", "forge"}}));
}

TEST_F(Installers, AForgeOrNeoForgeVersionCountsAsInstalledForItsOwnLoaderOnly) {
    // Both loaders' installers write 1.20.1-forge-47.1.28; earlier launchers left whichever came last there.
    const std::string id = "1.20.1-forge-47.1.28";
    // Writes the same version file anew and asks for both loaders, so exactly the owner must say
    // yes.
    const auto expect_owner = [&](const std::string& file, std::string_view owner, std::string_view what) {
        write_file(version_json_path(id), file);
        for (const std::string loader : {"forge", "neoforge"})
            EXPECT_EQ(is_installed_as(id, loader), loader == owner) << what << " as " << loader;
    };
    expect_owner(R"({"libraries": [{"name": "net.minecraftforge:fmlloader:1.20.1-47.1.28"}]})", "forge",
                 "fmlloader");
    expect_owner(R"({"libraries": [{"name": "net.neoforged.fancymodloader:loader:47.1.28"}]})", "neoforge",
                 "fancymodloader");
    // For "vanilla" the file need not name any loader; that it exists is enough.
    EXPECT_TRUE(is_installed_as(id, "vanilla"));
    EXPECT_FALSE(is_installed_as("1.20.1-forge-47.1.5", "forge"));

    // The version files that the real installers write tell their loader in the same way.
    const auto samples = platform::environment_variable("QM_SAMPLES");
    // A plain return, as the checks above have run and a skip would hide their result.
    if (!samples) return;
    for (const auto& [file, owner] : {std::pair{"forge/1.20.1-version.json", "forge"},
                                      {"forge/1.12.2-version.json", "forge"},
                                      {"neoforge/21.1.200-version.json", "neoforge"},
                                      {"neoforge/26.1.2.15-beta-version.json", "neoforge"}}) {
        expect_owner(read_file(to_path(*samples) / file), owner, file);
    }
}

}  // namespace
}  // namespace qm::game
