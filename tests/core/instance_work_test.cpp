/*
 * Checks that work on an instance and the two operations that need it idle, a delete of that
 * instance and a move of all data, shut each other out. Each claim is an object that lasts for a
 * scope: its constructor takes the place or is refused, and the end of the block gives the place
 * back. The test opens and closes such blocks in turn and compares the exact refusals, first in
 * English and then in Czech.
 */
#include "core/instance_work.h"

#include "base/error.h"
#include "core/settings.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using InstanceWorkTest = LauncherTest;

constexpr Phrase world_backup{"záloha světa", "a world backup"};
constexpr Phrase content_install{"instalace obsahu", "a content install"};
constexpr Phrase pack_install{"instalace modpacku", "a modpack install"};

TEST_F(InstanceWorkTest, ADeleteAndAMoveAreRefusedWhileWorkRunsAndNewWorkWhileTheyLast) {
    update_settings([](Settings& settings) { settings.language = "en"; });
    // The inner lambda copies `instance`, because it runs after the outer one has returned.
    const auto delete_of = [](const char* instance) { return [=] { NoWorkOnInstance deleting{instance}; }; };
    // The refusal names the instance as the player sees it.
    const InstanceNames name_of = [](const std::string& instance) {
        return instance == "a" ? "Můj svět" : "?";
    };
    const auto move = [&] { NoWorkOnAnyInstance moving{name_of}; };
    {
        // Two pieces of work can share an instance. The refusals below name the backup, which
        // began first.
        const InstanceWork backup{"a", world_backup};
        const InstanceWork install{"a", content_install};
        EXPECT_EQ(
            refusal_of(delete_of("a")),
            "This instance can't be deleted yet: a world backup is still running. You can delete it once "
            "that's done.");
        EXPECT_EQ(
            refusal_of(move),
            "The data can't be moved yet: a world backup is still running in the instance \"Můj svět\". "
            "You can move it once that's done.");
        EXPECT_EQ(refusal_of(delete_of("b")), "not refused");
    }
    {
        const NoWorkOnInstance deleting{"a"};
        EXPECT_EQ(refusal_of([] {
                      InstanceWork install{"a", content_install};
                  }),
                  "This instance is being deleted.");
        EXPECT_EQ(refusal_of([] { InstanceWork install{"b", content_install}; }), "not refused");
    }
    update_settings([](Settings& settings) { settings.language = "cs"; });
    {
        // A new instance's work holds up a move before the instance exists, and a delete once it does.
        InstanceWork creating{pack_install};
        // The sentence names no instance, not even the "?" of `name_of`, since the work belongs to
        // none yet.
        EXPECT_EQ(
            refusal_of(move),
            "Data zatím nejde přesunout: ještě běží instalace modpacku. Přesunout je půjde, až doběhne.");
        creating.attach("p");
        EXPECT_EQ(refusal_of(delete_of("p")),
                  "Instanci zatím nejde smazat: ještě běží instalace modpacku. Smazat ji půjde, až doběhne.");
    }
    {
        const NoWorkOnAnyInstance moving{name_of};
        EXPECT_EQ(refusal_of([] { InstanceWork creating{pack_install}; }), "Data se právě přesouvají.");
        EXPECT_EQ(refusal_of([] { InstanceWork backup{"b", world_backup}; }), "Data se právě přesouvají.");
    }
    // Work left behind by a block above would refuse this move, and a leftover move or delete of
    // "a" would refuse the install after it.
    EXPECT_EQ(refusal_of(move), "not refused");
    EXPECT_EQ(refusal_of([] { InstanceWork install{"a", content_install}; }), "not refused");
}

}  // namespace
}  // namespace qm::test
