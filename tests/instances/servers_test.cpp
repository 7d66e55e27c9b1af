/*
 * Tests the list of saved servers, the parsing of their addresses, and the conversion of a
 * server's JSON description to text with formatting codes. save_server refuses an address that the
 * parser can't read but stores the text as it was typed.
 */
#include "instances/servers/address.h"
#include "instances/servers/description.h"
#include "instances/servers/saved.h"
#include "support/fixtures.h"

namespace qm::instances {
namespace {

using namespace test;
using Servers = LauncherTest;

// Joins the names so that one string shows the order of the list.
std::string listed_names() {
    std::string names;
    for (const auto& server : load_servers()) names += server.name;
    return names;
}

TEST_F(Servers, ASavedServerGoesLastInItsGroup) {
    auto first = save_server({.name = "a", .address = " a "});
    save_server({.name = "b", .address = "b"});
    const auto pinned = save_server({.name = "c", .address = "c", .pinned = true});
    EXPECT_EQ(listed_names(), "cab");

    // Saving under an existing id replaces the entry and moves it behind the others of its group,
    // so "ab" becomes "bA".
    first.name = "A";
    save_server(first);
    remove_server(pinned.id);
    EXPECT_EQ(listed_names(), "bA");
    EXPECT_EQ(load_servers().back().address, " a ");
    // A no-break space counts as blank too.
    EXPECT_EQ(error_of([] { save_server({.address = " \u00A0"}); }), "Enter a server address");
}

TEST_F(Servers, AnAddressThatThePingCannotReadIsNotSaved) {
    save_server({.name = "kept", .address = "kept.example"});
    for (const auto* address : {"moje adresa:99999", "host:0", " host:65536 ", "[::1"}) {
        EXPECT_EQ(error_of([&] { save_server({.name = "new", .address = address}); }),
                  "That isn't a server address")
            << address;
    }
    EXPECT_EQ(listed_names(), "kept");
    // The message follows the language of the settings.
    update_settings([](Settings& settings) { settings.language = "cs"; });
    EXPECT_EQ(error_of([] { save_server({.address = "host:0"}); }), "Neplatná adresa serveru");
    EXPECT_EQ(save_server({.address = " [::1]:25565 "}).address, " [::1]:25565 ");
}

TEST_F(Servers, ReadsEveryFormOfAddress) {
    EXPECT_EQ(parse_server_address(" a.example "), ServerAddress{"a.example"});
    EXPECT_EQ(parse_server_address("a.example:1"), (ServerAddress{"a.example", 1}));
    EXPECT_EQ(parse_server_address("[::1]:65535"), (ServerAddress{"::1", 65535}));
    // Without brackets, an address with several colons is read whole, with no port.
    EXPECT_EQ(parse_server_address("fe80::1"), ServerAddress{"fe80::1"});
    for (const auto* text : {"", "a b", "host:", "host:x", "host:0", "host:65536", "[::1", "[::1]:0"}) {
        EXPECT_EQ(error_of([&] { parse_server_address(text); }), "That isn't a server address") << text;
    }
}

TEST(ServerDescription, BecomesTextWithCodes) {
    // Nested parts inherit: "b" stays gold and bold without a new code, and "c" repeats the gold
    // code, which ends the bold. Parts of a list don't pass their style on, so §r clears the
    // colour before "b", and also a code written inside a text before "d". The hex colour becomes
    // the similar §c.
    const std::pair<const char*, const char*> cases[] = {
        {R"("§aAs it §lis")", "§aAs it §lis"},
        {R"({"text": "a", "color": "gold", "bold": true, "extra": ["b", {"text": "c", "bold": false}]})",
         "§6§lab§6c"},
        {R"([{"text": "a", "color": "#fe5050"}, "b", {"text": "§9c"}, {"text": "d"}])", "§ca§rb§9c§rd"},
        {"7", ""},
    };
    for (const auto& [json, text] : cases) EXPECT_EQ(description_text(parse_json(json)), text);
}

}  // namespace
}  // namespace qm::instances
