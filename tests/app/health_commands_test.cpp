#include "app/call.h"
#include "app/commands/areas.h"
#include "core/logger.h"
#include "instances/instance.h"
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
        const auto id = text_at(parse_json(arguments), "instance");
        EXPECT_EQ(answer.text, fmt::format("Instance {} doesn't exist", id)) << command;
        EXPECT_THAT(
            read_file(log_file_path()),
            testing::EndsWith(fmt::format(" ERROR quelmar_client_lib] Instance {} doesn't exist\n", id)))
            << command;
    }
}

}  // namespace
}  // namespace qm::test
