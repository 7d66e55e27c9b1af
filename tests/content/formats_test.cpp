/*
 * Checks the formats in which modpacks come and go: manifests of three kinds, exported archives,
 * Java arguments and share codes, and also the choice among a project's published files. Most
 * tests are tables that compare a result or an error text. A pack is foreign input, so many rows
 * hold text that has to be refused or cut down. Tests that touch instances work in the launcher
 * folders that the fixture sets up.
 */
#include "base/text.h"
#include "base/zip_reader.h"
#include "content/packs/curseforge_pack.h"
#include "content/packs/export.h"
#include "content/packs/java_arguments.h"
#include "content/packs/kivo.h"
#include "content/packs/mrpack.h"
#include "content/packs/share_code.h"
#include "content/services/curseforge.h"
#include "content/services/modrinth.h"
#include "instances/store.h"
#include "support/fixtures.h"

namespace qm::content {
namespace {

using namespace test;
using Formats = LauncherTest;

TEST_F(Formats, PacksNameTheirGameAndLoader) {
    // Expected is either the four fields joined by bars or the text of the error. A pack without a
    // name takes the "file" passed in. Fabric wins when Quilt is named too. Forge versions carry
    // the game version in front exactly once, so "47" and "1.20-47" both end as 1.20-47; NeoForge
    // does this for 1.20.1 but not for 1.21.1. A CurseForge loader marked primary beats an earlier
    // one, its id is split at the first dash, and an id without a dash means vanilla.
    const struct {
        Instance (*describe)(const Json&, const std::string&);
        const char* manifest;
        const char* expected;
    } cases[] = {
        {describe_mrpack,
         R"({"name": "N", "dependencies": {"minecraft": "1.20", "quilt-loader": "2", "fabric-loader": "1"}})",
         "N|1.20|fabric|1"},
        {describe_mrpack, R"({"dependencies": {"minecraft": "1.20", "forge": "47"}})",
         "file|1.20|forge|1.20-47"},
        {describe_mrpack, R"({"dependencies": {"minecraft": "1.20", "forge": "1.20-47"}})",
         "file|1.20|forge|1.20-47"},
        {describe_mrpack, R"({"dependencies": {"minecraft": "1.20.1", "neoforge": "47.1.106"}})",
         "file|1.20.1|neoforge|1.20.1-47.1.106"},
        {describe_mrpack, R"({"dependencies": {"minecraft": "1.21.1", "neoforge": "21.1.200"}})",
         "file|1.21.1|neoforge|21.1.200"},
        {describe_mrpack, R"({"dependencies": {"minecraft": "1.20"}})", "file|1.20|vanilla|"},
        {describe_mrpack, R"({"dependencies": {"minecraft": 1}})", "mrpack bez verze Minecraftu"},
        {describe_kivo_pack,
         R"({"profile": {"name": "K", "minecraftVersion": "1.21", "loader": {"kind": "NeoForge", "version": "21"}}})",
         "K|1.21|neoforge|21"},
        {describe_kivo_pack, R"({"profile": {"minecraftVersion": "1.21", "loader": {"kind": "Forge"}}})",
         "file|1.21|forge|"},
        {describe_kivo_pack, "[]", "kivopack without a Minecraft version"},
        {describe_curseforge_pack,
         R"({"minecraft": {"version": "1.8", "modLoaders": [{"id": "x-1"}, {"id": "forge-11", "primary": true}]}})",
         "file|1.8|forge|1.8-11"},
        {describe_curseforge_pack,
         R"({"minecraft": {"version": "1.21", "modLoaders": [{"id": "quilt-1-beta"}]}})",
         "file|1.21|quilt|1-beta"},
        {describe_curseforge_pack,
         R"({"minecraft": {"version": "1.20.1", "modLoaders": [{"id": "neoforge-1.20.1-47.1.106"}]}})",
         "file|1.20.1|neoforge|1.20.1-47.1.106"},
        {describe_curseforge_pack, R"({"minecraft": {"version": "1.21", "modLoaders": [{"id": "forge"}]}})",
         "file|1.21|vanilla|"},
        {describe_curseforge_pack, "{}", "manifest bez verze"},
    };
    for (const auto& [describe, manifest, expected] : cases) {
        try {
            const auto instance = describe(parse_json(manifest), "file");
            // A row that expects an error fails here as well if nothing is thrown, since the
            // joined text cannot match it.
            EXPECT_EQ(
                join({instance.name, instance.mc_version, instance.loader, instance.loader_version}, "|"),
                expected);
        } catch (const ErrorChain& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

TEST_F(Formats, AnExportLeavesOutFoldersThatCannotBeRead) {
    const auto id = instances::init_instance({.name = "A"}).id;
    const auto game = instances::game_dir(id);
    write_files(game, {{"config/a.toml", "a"}, {"mods/a.jar", "a"}, {"resourcepacks/own/pack.mcmeta", "{}"}});
    // A link to itself is a folder that no system can list, and one that even an administrator cannot read.
    const std::pair<const char*, const char*> loops[] = {
        {"shaderpacks", "shaderpacks"}, {"config/loop", "loop"}, {"resourcepacks/own/loop", "loop"}};
    // The folder has to go first, or the link could not take its name.
    fs::remove(game / "shaderpacks");
    for (const auto& [link, target] : loops) {
        std::error_code refused;
        // The target is read from the link's own folder, so "loop" inside config leads back to
        // itself.
        fs::create_directory_symlink(target, game / link, refused);
        if (refused) GTEST_SKIP() << "this system makes no links here";
    }

    export_pack_zip(id, scratch("a.zip"));
    std::vector<std::string> names;
    for (const auto& entry : ZipReader{scratch("a.zip")}.entries()) names.push_back(entry.name);
    std::ranges::sort(names);
    // One unreadable folder must not end the export or cost the files beside it.
    EXPECT_THAT(names, ElementsAre("overrides/config/a.toml", "overrides/mods/a.jar",
                                   "overrides/resourcepacks/own/pack.mcmeta", "quelmar.json"));
}

TEST_F(Formats, APacksJavaArgumentsCannotRunOtherCode) {
    // The permitted arguments come back letter for letter, spacing included.
    const auto harmless = "-Xss4M -XX:+UseZGC -Dfoo=bar --add-opens java.base/java.lang=ALL-UNNAMED";
    EXPECT_EQ(harmless_java_arguments(harmless), harmless);
    // An option goes together with the words that belong to it, so nothing of "-cp x.jar Evil" is
    // left to name a main class. Quotes inside a word are joined before it is judged, which makes
    // -java"agent" the same as -javaagent.
    for (const auto* hostile :
         {"-javaagent:x.jar", "-agentlib:jdwp=x", "-agentpath:/x.so", "@options.txt",
          "-XX:OnOutOfMemoryError=\"rm -rf\"", "-XX:OnError=calc", "-XX:VMOptionsFile=x",
          "-java\"agent\":x.jar", "-cp x.jar Evil", "-jar x.jar", "-p x -m evil"}) {
        EXPECT_EQ(harmless_java_arguments(fmt::format("-Xss4M {}", hostile)), "-Xss4M");
    }
}

TEST_F(Formats, OnlyAWholeShareCodeIsRead) {
    const Json pack = {{"n", "Můj svět"}, {"v", "1.21.4"}};
    const auto code = encode_share_code(pack);
    // Blanks around a pasted code are ignored, the no-break space among them.
    EXPECT_EQ(decode_share_code(" \n" + code + "\u00a0"), pack);

    // The prefix must match in case, and what follows must be strict unpadded URL-safe Base64:
    // "=", "+", "/" and line breaks are refused, and so are left-over bits that are not zero, as
    // in "AwB". 5 MiB of one letter packs into a far shorter code and is still refused on reading.
    // The encoding of that row runs outside error_of, so the error has to come from the decoder.
    const std::pair<std::string, const char*> refused[] = {
        {"", "That isn't a Quelmar code"},
        {"quelmar1:AwA", "That isn't a Quelmar code"},
        {"QUELMAR1:AwA=", "The code is corrupted"},
        {"QUELMAR1:Aw+/", "The code is corrupted"},
        {"QUELMAR1:Aw\nA", "The code is corrupted"},
        {"QUELMAR1:AwB", "The code is corrupted"},
        {"QUELMAR1:", "incomplete deflate stream"},
        {code.substr(0, 29), "incomplete deflate stream"},
        {"QUELMAR1:____", "corrupt deflate stream"},
        {"QUELMAR1:AQEA_v__", "stream did not contain valid UTF-8"},
        {encode_share_code(std::string(5 << 20, 'x')), "The code is too large"},
    };
    for (const auto& [text, error] : refused) EXPECT_EQ(error_of([&] { decode_share_code(text); }), error);
}

TEST_F(Formats, AReleaseIsPreferredToANewerBeta) {
    const auto on_modrinth = [](std::vector<ModrinthVersion> versions) {
        return pick_modrinth_version(versions)->id;
    };
    const auto version = [](const char* id, const char* type, const char* date) {
        return ModrinthVersion{.id = id, .version_type = type, .date_published = date};
    };
    EXPECT_EQ(on_modrinth({version("a", "release", "1"), version("b", "beta", "2")}), "a");
    // Only a release gets preference here: between an alpha and a beta the newer one wins.
    EXPECT_EQ(on_modrinth({version("a", "alpha", "2"), version("b", "beta", "1")}), "a");
    // With equal type and date, the later of the two in the list is taken.
    EXPECT_EQ(on_modrinth({version("a", "release", "1"), version("b", "release", "1")}), "b");

    const auto on_curseforge = [](const char* files) {
        return pick_curseforge_file(from_json<std::vector<CurseForgeFile>>(parse_json(files)))->id;
    };
    // On CurseForge a lower releaseType is the more stable one, so beta 2 beats alpha 3 although
    // the beta has no date.
    EXPECT_EQ(on_curseforge(R"([{"id": 1, "releaseType": 3, "fileDate": "2"}, {"id": 2, "releaseType": 2}])"),
              "2");
    // A file without a date loses to a dated one, and of two equal dates the first in the list
    // wins, the reverse of the Modrinth rule above.
    EXPECT_EQ(on_curseforge(R"([{"id": 1}, {"id": 2, "fileDate": "1"}, {"id": 3, "fileDate": "1"}])"), "2");
}

}  // namespace
}  // namespace qm::content
