/*
 * Checks which mod jar is picked for a game version and loader, and whether a mods folder counts
 * as having the Fabric API.
 */
#include "integrations/quelmar_mod.h"

#include "support/fixtures.h"

namespace qm::integrations {
namespace {

TEST(ProductMod, OnlyExactVersionsHaveABuild) {
    // A jar can serve a neighbouring version: 1.21.9 gets the one named 1.21.10. Quilt adds
    // nothing to the name, while NeoForge has its own ending.
    EXPECT_EQ(qmod_jar_name("1.21.9", "quilt"), "quelmar-mod-1.21.10.jar");
    EXPECT_EQ(qmod_jar_name("26.1.2", "neoforge"), "quelmar-mod-26.1-neoforge.jar");
    EXPECT_EQ(qmod_jar_name("26.2", "vanilla"), std::nullopt);
    for (const auto* version : {"1.21", "1.21.10-pre1", "26.1.3"})
        EXPECT_EQ(qmod_jar_name(version, "fabric"), std::nullopt);
}

TEST(ProductMod, TheFabricApiIsKnownByItsFileName) {
    // Letter case does not matter, but the file must still end in ".jar".
    const std::pair<const char*, bool> cases[] = {{"Fabric-API-0.100.0.jar", true},
                                                  {"qfapi-7.0.0_qsl-6.1.2.jar", true},
                                                  {"fabric-api-0.100.0.jar.disabled", false},
                                                  {"fabric-language-kotlin.jar", false}};
    for (const auto& [name, is_api] : cases) {
        // A new folder for each name, so an earlier file cannot decide the result.
        const TemporaryFolder mods;
        write_file(mods.path() / name, "");
        EXPECT_EQ(has_fabric_api(mods.path()), is_api) << name;
    }
}

}  // namespace
}  // namespace qm::integrations
