/*
 * Reads the input as a mod's archive, for its label and its metadata, and compares the mod with a
 * fixed second one. Results are not checked; only an escaping exception is a fault.
 */
#include "content/mod_label.h"
#include "fuzz/target.h"
#include "health/compat/conflicts.h"

namespace qm::fuzz {

std::vector<std::string> seeds() {
    // Clashes with the mod "b" 1.2 in `take`: it needs "b" from 2 on and breaks it below 2, while
    // "b" wants "a" from 2 on.
    const test::Files fabric{{"fabric.mod.json",
                              R"({"id":"a","name":"A","version":"1.0-rc+2","provides":["c"],)"
                              R"("depends":{"b":["^2","3.x"],"d":"*"},"breaks":{"b":"<2"}})"}};
    return {archive_bytes(fabric), archive_listing(fabric),
            archive_listing({{"quilt.mod.json", R"({"quilt_loader":{"id":"a","metadata":{"name":"A"}}})"}}),
            archive_listing({{"META-INF/mods.toml", "[[mods]]\ndisplayName=\"A\" #x\nversion = \"${v}\""}})};
}

void take(const std::string& input) {
    const auto archive = data_dir() / "a.jar";
    write_archive(archive, input);
    content::read_mod_label(archive);
    // Another mod for the fuzzed one to need and to break.
    const health::ModMeta other{.id = "b", .version = "1.2", .depends = {{"a", {">=2"}}}};
    if (const auto mod = health::read_mod_metadata(archive))
        health::find_conflicts({{mod->id, *mod}, {other.id, other}});
}

}  // namespace qm::fuzz
