/*
 * Checks the state that the social features keep on this machine: the event log, reconnect waits,
 * fight totals, stored tokens and the warp target. Where files matter, a test writes them by hand
 * into the fixture's data directory, calls the code and compares the result as JSON text, so names
 * and values are both pinned.
 */
#include "base/record.h"
#include "core/secrets.h"
#include "social/events.h"
#include "social/party.h"
#include "social/pvp.h"
#include "social/sockets.h"
#include "social/stored_tokens.h"
#include "support/fixtures.h"

namespace qm::social {
namespace {

using namespace test;
using Social = LauncherTest;

TEST_F(Social, TheEventLogKeepsTheNewest200) {
    // The log may already have moved on, so the test counts from where it stands.
    const auto start = social_events_after(0).seq;
    for (int number = 1; number <= 250; ++number) publish_social_event(number);

    const auto all = social_events_after(0);
    EXPECT_EQ(all.seq, start + 250);
    ASSERT_EQ(all.events.size(), 200u);
    // Of 250 events the first 50 have been dropped, so the oldest left is 51.
    EXPECT_EQ(all.events.front(), 51);
    EXPECT_THAT(social_events_after(all.seq - 2).events, ElementsAre(249, 250));
    EXPECT_THAT(social_events_after(all.seq, 1ms).events, IsEmpty());
}

TEST_F(Social, ReconnectWaitsDoubleUpToTheirLimit) {
    Backoff backoff{60s};
    // 32 s doubled would be 64 s, which the limit cuts to 60 s.
    for (const auto wait : {2s, 4s, 8s, 16s, 32s, 60s, 60s}) EXPECT_EQ(backoff.next(), wait);
    backoff.reset();
    EXPECT_EQ(backoff.next(), 2s);
}

TEST_F(Social, FightReportsAreCappedAndNonsenseCountsAsNothing) {
    const auto record = [](const char* report) {
        return to_json_text(record_pvp_stats(PvpStats::from_json(parse_json(report))));
    };
    write_files(data_dir(), {{"pvp.json", R"({"kills": 3, "deaths": -1, "hits": 2.0, "bestCombo": "7"})"}});
    // The file's 3 kills plus 1000 reported, capped at 500, make 503. Its other three values count
    // as 0: -1 is negative, 2.0 is no integer and "7" is text. So hits come to the cap of 20000
    // and the best combo to its cap of 1000.
    const auto totals = R"({"bestCombo":1000,"deaths":2,"hits":20000,"kills":503})";
    EXPECT_EQ(record(R"({"kills": 1000, "deaths": 2, "hits": 50000, "bestCombo": 5000})"), totals);
    // The best combo is a maximum, not a sum, so 4 changes nothing.
    EXPECT_EQ(record(R"({"kills": -3, "deaths": 2.5, "bestCombo": 4})"), totals);
    EXPECT_EQ(record("[1]"), totals);
}

TEST_F(Social, FightReportsKeepWhatElseTheTotalsFileHolds) {
    write_files(data_dir(), {{"pvp.json", R"({"kills": 3, "streak": 4, "season": {"name": "Jaro"}})"}});
    // Only kills grow, from 3 to 4. Keys that the totals do not know survive, and known ones that
    // were absent are written as 0.
    record_pvp_stats({.kills = 1});
    EXPECT_EQ(compact_json(parse_json(read_file(data_dir() / "pvp.json"))),
              R"({"bestCombo":0,"deaths":0,"hits":0,"kills":4,"season":{"name":"Jaro"},"streak":4})");
}

TEST_F(Social, TotalsThatCannotBeOpenedAreNotTakenForZeros) {
    EXPECT_EQ(load_pvp_stats().kills, 0u);
    // This makes pvp.json a folder. Unlike a missing file it must raise an error, or recording
    // would start again from zero.
    write_files(data_dir(), {{"pvp.json/in the way", "kept"}});
    EXPECT_THROW(load_pvp_stats(), ErrorChain);
    EXPECT_THROW(record_pvp_stats({.kills = 1}), ErrorChain);
}

TEST_F(Social, SavingATokenKeepsAndProtectsTheOthers) {
    const auto file = data_dir() / "social-sessions.json";
    write_file(file, R"({"old": "in-the-clear", "gone": "x"})");
    EXPECT_EQ(stored_social_token("old"), "in-the-clear");

    save_social_session("new", "fresh-token");
    save_social_session("gone", std::nullopt);
    EXPECT_EQ(stored_social_token("old"), "in-the-clear");
    EXPECT_EQ(stored_social_token("new"), "fresh-token");
    EXPECT_EQ(stored_social_token("gone"), std::nullopt);
    // "old" was in the clear and was never saved here itself, so saving another token must have
    // protected it.
    for (const auto& stored : parse_json(read_file(file))) EXPECT_TRUE(is_protected_secret(text_at(stored)));
}

TEST_F(Social, ASharedWorldWinsOverAServerAsTheWarpTarget) {
    const Playing on_server{"SMP", "1.21.4", "fabric", "play.test"};
    const WorldHost world{"w1", "Base"};
    EXPECT_EQ(compact_json(warp_target(on_server, std::nullopt)),
              R"({"address":"play.test","instance":"SMP","kind":"server","loader":"fabric","mc":"1.21.4"})");
    // The world takes the place of the address and instance, while loader and version still come
    // from what is being played.
    EXPECT_EQ(compact_json(warp_target(on_server, world)),
              R"({"kind":"world","loader":"fabric","mc":"1.21.4","name":"Base","world":"w1"})");
    // With nothing being played, these two are null rather than left out.
    EXPECT_EQ(compact_json(warp_target(std::nullopt, world)),
              R"({"kind":"world","loader":null,"mc":null,"name":"Base","world":"w1"})");
    EXPECT_THAT(error_of([] { warp_target(Playing{}, std::nullopt); }), StartsWith("Join a server"));
}

}  // namespace
}  // namespace qm::social
