/*
 * Checks how a command table turns a name and JSON arguments into an answer, and which failures
 * reach the log on the way. Each table test fills a table of its own and sends commands through
 * call(), which blocks until the handler has answered, so the log can be read straight afterwards.
 * The last two tests use no table: they compare version strings and check the quoted form of a
 * list of strings.
 */
#include "app/command_table.h"

#include "app/call.h"
#include "app/commands/areas.h"
#include "app/debug_form.h"
#include "app/update/manual_check.h"
#include "base/text.h"
#include "core/logger.h"
#include "instances/instance.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace app;

TEST(CommandTable, ReadsArgumentsByTheHandlersTypes) {
    CommandTable table;
    // The listed names go to the handler's parameters in order. The Caller between them uses up no
    // name: it comes from the window that call() passes, "main".
    table.task("join", {"id", "server"},
               [](std::uint32_t id, const Caller& caller, const std::optional<std::string>& server) {
                   return fmt::format("{} {} {}", id, caller.window, server.value_or("none"));
               });
    // Unknown keys are ignored and a null optional counts as absent. Keys match by case, so "Id"
    // leaves id missing, and that is reported before the wrong type of server because id is read
    // first.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": 3, "other": 1})", R"("3 main none")"},
        {R"({"id": 3, "server": null})", R"("3 main none")"},
        {R"({"Id": 3, "server": 5})",
         "invalid args `id` for command `join`: command join missing required key id"},
        {"[]", "invalid args `id` for command `join`: command join missing required key id"},
        {R"({"id": 1.5})", "invalid args `id` for command `join`: invalid value: number `1.5`, expected u32"},
        {R"({"id": 3, "server": 5})",
         "invalid args `server` for command `join`: invalid value: number `5`, expected a string"},
    };
    for (const auto& [arguments, answer] : cases) EXPECT_EQ(call(table, "join", arguments).text, answer);
    EXPECT_EQ(call(table, "Join", "{}").text, "Command Join not found");
}

TEST(CommandTable, AFaultIsLoggedAndARefusalIsNot) {
    CommandTable table;
    table.serial("fault", {}, [] { with_context("outer", [] { fail("inner"); }); });
    table.serial("refusal", {}, [] { throw Refusal{"not today"}; });

    const auto fault = call(table, "fault", "{}");
    EXPECT_FALSE(fault.ok);
    EXPECT_EQ(fault.text, "outer: inner");
    EXPECT_EQ(call(table, "refusal", "{}").text, "not today");
    // The refusal was the later call, yet the fault's line still ends the log, so a Refusal is
    // answered without being logged.
    EXPECT_THAT(read_file(log_file_path()), testing::EndsWith(" ERROR quelmar_client_lib] outer: inner\n"));
}

using InstanceCommands = LauncherTest;

TEST_F(InstanceCommands, AMissingInstanceIsAnsweredAndLoggedOnce) {
    CommandTable table;
    add_instance_commands(table);
    // A lone brace is no complete JSON, so this instance has a file that can't be parsed. It must
    // be answered just like one without a file.
    write_file(instances::instance_file("cut"), "{");
    const struct {
        const char* command;
        const char* arguments;
        const char* id;
    } calls[] = {
        {"get_instance", R"({"id": "gone"})", "gone"},
        {"get_instance", R"({"id": "cut"})", "cut"},
        {"get_instance", R"({"id": "../gone"})", "../gone"},
        {"duplicate_instance", R"({"id": "gone"})", "gone"},
        {"update_instance", R"({"instance": {"id": "gone", "name": "Gone"}})", "gone"},
    };
    for (const auto& [command, arguments, id] : calls) {
        const auto logged = [] { return path_exists(log_file_path()) ? read_file(log_file_path()) : ""; };
        const auto before = logged().size();
        const auto message = fmt::format("Instance {} doesn't exist", id);
        EXPECT_EQ(call(table, command, arguments).text, message) << command;
        // Only the text added by this command is split, so a second line fails the match as surely
        // as none.
        const auto lines = split_lines(logged().substr(before));
        EXPECT_THAT(lines, testing::ElementsAre(testing::EndsWith(" ERROR quelmar_client_lib] " + message)))
            << command;
    }
}

TEST(UpdateCheck, ComparesVersionsByTheirNumbers) {
    for (const auto* newer : {"0.9.1", "v0.10.0", "1.0", "0.9.0.1"})
        EXPECT_TRUE(is_newer_than_this(newer)) << newer;
    // What can't be read as a version is never newer: a second "v", a suffix, an empty part, or a
    // number too large for 64 bits.
    for (const auto* other : {"0.9.0", "vv0.9.0", "0.9", "0.9.0-rc1", "", "0..99", "99999999999999999999"}) {
        EXPECT_FALSE(is_newer_than_this(other)) << other;
    }
}

TEST(DebugForm, QuotesAndEscapes) {
    EXPECT_EQ(debug_form(std::vector<std::string>{"ž'\"\\\n\x1B", ""}), R"(["ž'\"\\\n\u{1b}", ""])");
}

}  // namespace
}  // namespace qm::test
