/*
 * Runs the repair and optimisation commands on instances that can't be used and checks the text
 * each one answers. The first test names instances whose file is missing or broken and expects the
 * failure in the log as well. The second creates a real instance, holds the claims of a running
 * delete on it, and expects a refusal from the commands that change files.
 */
#include "app/call.h"
#include "app/commands/areas.h"
#include "core/instance_work.h"
#include "core/logger.h"
#include "game/running_games.h"
#include "instances/instance.h"
#include "instances/store.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace app;
using HealthCommands = LauncherTest;

TEST_F(HealthCommands, LogAnInstanceThatTheyCannotRead) {
    CommandTable table;
    add_health_commands(table);
    write_file(instances::instance_file("cut"), "{");
    const std::pair<const char*, const char*> calls[] = {
        {"fix_compat", R"({"instance": "gone"})"},
        {"repair_crash", R"({"instance": "cut"})"},
        {"repair_plan", R"({"instance": "gone"})"},
        {"repair_apply", R"({"instance": "gone", "ids": ["fix-conflicts"]})"},
        {"repair_undo", R"({"instance": "../gone"})"},
        {"optimize_plan", R"({"instance": "cut"})"},
        {"optimize_apply", R"({"instance": "gone", "ids": []})"},
        {"optimize_undo", R"({"instance": "a/gone"})"},
        {"optimize_instance", R"({"instance": "gone"})"},
    };
    for (const auto& [command, arguments] : calls) {
        const auto answer = call(table, command, arguments);
        // The expected id is read back from the arguments, so it stays in step with the list
        // above. Ids with a path in them, such as "../gone", must come back unchanged in the
        // message.
        const auto id = text_at(parse_json(arguments), "instance");
        EXPECT_EQ(answer.text, fmt::format("Instance {} doesn't exist", id)) << command;
        EXPECT_THAT(
            read_file(log_file_path()),
            testing::EndsWith(fmt::format(" ERROR quelmar_client_lib] Instance {} doesn't exist\n", id)))
            << command;
    }
}

TEST_F(HealthCommands, ThatChangeTheFilesAreRefusedWhileTheInstanceIsBeingDeleted) {
    CommandTable table;
    add_health_commands(table);
    // The instance has to exist before it is claimed; otherwise the commands could answer that it
    // doesn't exist instead of refusing.
    const auto id = instances::init_instance({.name = "A"}).id;
    // What a delete holds while it removes the folder.
    const game::ClosedGameClaim deleting{id, game::deleting};
    // Both claims are scoped objects and stay held until the test ends, so they cover each call
    // below.
    const NoWorkOnInstance no_work{id};
    // The id is known only at run time, so these arguments leave it out and the loop adds it. Even
    // an empty list of ids must be refused, although it asks for no change.
    const std::pair<const char*, std::string> calls[] = {
        {"fix_compat", "{}"},    {"repair_crash", "{}"},      {"repair_apply", R"({"ids": []})"},
        {"repair_undo", "{}"},   {"optimize_instance", "{}"}, {"optimize_apply", R"({"ids": []})"},
        {"optimize_undo", "{}"},
    };
    for (const auto& [command, rest] : calls) {
        auto arguments = parse_json(rest);
        arguments["instance"] = id;
        EXPECT_EQ(call(table, command, arguments.dump()).text, "This instance is being deleted.") << command;
    }
}

}  // namespace
}  // namespace qm::test
