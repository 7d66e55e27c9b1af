/*
 * Imports the input as a modpack and then checks that nothing is left over in the data folder. An
 * import may be refused, but the check follows in either case, so a refused one must have cleaned
 * up after itself too.
 */
#include "content/packs/import.h"
#include "content/packs/shared_pack.h"
#include "fuzz/target.h"
#include "instances/store.h"

namespace qm::fuzz {

std::vector<std::string> seeds() {
    const test::Files own{
        {content::shared_pack_file, R"({"n":"A","v":"1.21","l":"fabric","c":[[0,"p","v","mod"]]})"},
        {"overrides/config/a.txt", "a"}};
    // One seed for each of four pack formats, with the first also as a real zip. Some paths are
    // awkward on purpose, such as "../b", which leads out of its folder.
    return {
        archive_bytes(own),
        archive_listing(own),
        archive_listing({{"modrinth.index.json",
                          R"({"name":"A","dependencies":{"minecraft":"1.21","forge":"51.0"},"files":[)"
                          R"({"path":"mods/a.jar","downloads":["https://a.test/a"],"fileSize":1,)"
                          R"("hashes":{"sha1":"00"},"env":{"client":"required"}},{"path":"../b"}]})"},
                         {"./client-overrides\\saves/", ""}}),
        archive_listing({{"kivopack.json",
                          R"({"profile":{"name":"A","minecraftVersion":"1.21","loader":{"kind":"Quilt"},)"
                          R"("settings":{"jvmOptions":{"extraArguments":["-Xmx2G","-XX:+UseZGC","-Da=b"]}}},)"
                          R"("contentReferences":[{"type":"Shader","fileName":"a.zip","enabled":false,)"
                          R"("providerCandidates":[{"provider":"Modrinth","versionId":"v"}]}]})"}}),
        archive_listing({{"manifest.json",
                          R"({"minecraft":{"version":"1.21","modLoaders":[{"id":"forge-1","primary":true}]},)"
                          R"("overrides":"o/p","files":[{"projectID":1,"fileID":2}]})"},
                         {"o/p/mods/a.jar", "a"}}),
    };
}

void take(const std::string& input) {
    const auto archive = data_dir() / "pack.zip";
    write_archive(archive, input);
    // Canceled, so that no time goes into trying a download again.
    DownloadHandle handle;
    handle.cancel();
    allowing_refusal([&] { content::import_pack_archive(archive, &handle); });

    // The archive lies in the data folder itself and would count as a leftover.
    fs::remove(archive);
    // Once the listed instances are gone, any file that remains belongs to none of them. This also
    // empties the folder for the next input.
    for (const auto& instance : instances::load_all_instances())
        fs::remove_all(instances::instance_dir(instance.id));
    require(test::read_files(data_dir()).empty(), "a pack leaves files only in an instance that is listed");
}

}  // namespace qm::fuzz
