/*
 * Checks how players are named, which one is chosen, and what is read from it. Tests fill a
 * MediaPlayers with FakePlayer objects, change their fields between calls, and pass the list to
 * choose_media_session or read_now_playing. The third argument of read_now_playing tells which
 * cover the caller already has.
 */
#include <gtest/gtest.h>

#include "base/error.h"
#include "integrations/media/now_playing.h"
#include "integrations/media/players.h"

namespace qm::integrations {
namespace {

// A player run by its fields: an empty name makes id() throw and an empty song makes track()
// throw, as a player does that has gone or hangs. is_playing() and playback() both answer from
// state, so they cannot disagree.
struct FakePlayer : platform::MediaPlayer {
    /// None when it cannot be read.
    std::optional<std::string> name;
    std::optional<platform::MediaTrack> song = platform::MediaTrack{"Sweden", "C418"};
    platform::MediaPlayback state;
    std::optional<platform::MediaCover> picture;
    int cover_reads = 0;

    std::string id() override { return name ? *name : throw ErrorChain{"gone"}; }
    bool is_playing() override { return state.playing; }
    platform::MediaTrack track() override { return song ? *song : throw ErrorChain{"frozen"}; }
    platform::MediaPlayback playback() override { return state; }
    std::optional<platform::MediaCover> cover() override {
        // Counted even when there is no picture, so a test can tell a real read from a remembered
        // cover.
        ++cover_reads;
        return picture;
    }
    bool skip_next() override { return false; }
    bool skip_previous() override { return false; }
    bool toggle_play_pause() override { return false; }
    bool seek(double) override { return false; }
};

// The list owns the player through a pointer, so the returned reference stays good when more
// players are added.
FakePlayer& add_player(platform::MediaPlayers& players, const std::string& name) {
    auto& player = static_cast<FakePlayer&>(*players.all.emplace_back(std::make_unique<FakePlayer>()));
    player.name = name;
    return player;
}

TEST(Media, NamesAPlayerByTheFirstPieceThatFits) {
    // The order of the pieces decides: "msedge.chrome" holds two browser names and comes out as
    // Chrome. A repeated ".exe" goes entirely, but ".EXE" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"MSEdgeWebView2.exe", "Tessarin"}, {"msedge.chrome", "Chrome"},  {"308046B0AF4A39CB", "Firefox"},
        {"Foobar.exe.exe", "Foobar"},       {"Foobar.EXE", "Foobar.EXE"}, {"mpv.instance42", "mpv"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(media_source_name(id), name);
}

TEST(Media, EachRuleOfTheChoiceBeatsThoseBeforeIt) {
    platform::MediaPlayers players;
    // With no players there is nothing to show, whatever is preferred.
    EXPECT_FALSE(read_now_playing(players, "first", any_thumb));
    const auto chosen = [&](const char* prefer) { return choose_media_session(players, prefer)->id(); };

    add_player(players, "first");
    add_player(players, "");
    add_player(players, "current");
    EXPECT_EQ(chosen("gone"), "first");
    // An empty preference means none: it does not pick the second player, whose identifier is
    // empty too.
    EXPECT_EQ(chosen(""), "first");
    add_player(players, "vornik.exe");
    // It wins although it was added last, so this rule goes before the order of the list.
    EXPECT_EQ(chosen("gone"), "vornik.exe");
    // A current session whose identifier cannot be read, or is empty, names none.
    for (const auto& id : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        players.current = std::make_unique<FakePlayer>();
        static_cast<FakePlayer&>(*players.current).name = id;
        EXPECT_EQ(chosen("gone"), "vornik.exe");
    }
    players.current = std::make_unique<FakePlayer>();
    static_cast<FakePlayer&>(*players.current).name = "current";
    // The pointers are compared because the list holds another player named "current": the session
    // itself must be returned, not its namesake.
    EXPECT_EQ(choose_media_session(players, "gone"), players.current.get());
    add_player(players, "playing").state.playing = true;
    EXPECT_EQ(chosen("gone"), "playing");
    // A preference that names a listed player beats even the one that is playing.
    EXPECT_EQ(chosen("first"), "first");
}

// Both listed players and the current one share the identifier "browser", so a lookup by
// identifier alone would show "First tab". The current session is not listed a third time.
TEST(Media, TheCurrentSessionIsShownItselfAndNotAnotherOfItsProgram) {
    platform::MediaPlayers players;
    add_player(players, "browser").song->title = "First tab";
    add_player(players, "browser").song->title = "Second tab";
    auto current = std::make_unique<FakePlayer>();
    current->name = "browser";
    current->song->title = "Second tab";
    players.current = std::move(current);

    const auto now = read_now_playing(players, {}, any_thumb);
    EXPECT_EQ(now->track.title, "Second tab");
    EXPECT_EQ(now->sessions.size(), 2u);
}

TEST(Media, APlayerWhoseIdCannotBeReadIsListedButNeverShown) {
    platform::MediaPlayers players;
    auto& nameless = add_player(players, "");
    // add_player always sets a name, so it is taken away afterwards.
    nameless.name.reset();
    add_player(players, "vornik.exe");

    const auto now = read_now_playing(players, "gone", any_thumb);
    EXPECT_EQ(now->id, "vornik.exe");
    EXPECT_EQ(now->sessions.at(0).id, "");
    EXPECT_EQ(now->sessions.at(0).title, "Sweden");
    // Playing makes it the choice, and then the unreadable identifier is an error; the other
    // player is not shown in its place.
    nameless.state.playing = true;
    EXPECT_THROW(read_now_playing(players, {}, any_thumb), ErrorChain);
}

TEST(Media, ReadsACoverOncePerTrackAndOnlyWhenItIsWanted) {
    platform::MediaPlayers players;
    auto& player = add_player(players, "covers");
    player.picture = platform::MediaCover{.bytes = "abc"};
    // Passes the key of the cover the caller has, made of identifier, title and artist. The thumb
    // is empty when nothing new has to be sent.
    const auto thumb = [&](const char* known) { return read_now_playing(players, {}, known)->thumb; };

    EXPECT_FALSE(thumb(any_thumb));
    EXPECT_EQ(player.cover_reads, 0);
    // The key matches, so nothing is returned, but the cover is read here. The next two calls get
    // it from memory and the count stays at 1.
    EXPECT_FALSE(thumb("covers|Sweden|C418"));
    EXPECT_EQ(player.cover_reads, 1);
    EXPECT_EQ(thumb(""), "data:image/png;base64,YWJj");
    EXPECT_EQ(thumb("another"), "data:image/png;base64,YWJj");
    EXPECT_EQ(player.cover_reads, 1);

    player.song->title = "Cat";
    player.picture.reset();
    // The key is now out of date, but the new track has no picture, and the old one must not be
    // sent for it.
    EXPECT_FALSE(thumb("covers|Sweden|C418"));

    // A bar inside a name does not make two tracks one.
    player.name = "a";
    // Joined with bars, this track and the next would both be "a|b|c|d". The second must still get
    // its own cover, "def" and not "abc".
    player.song = platform::MediaTrack{"b|c", "d"};
    player.picture = platform::MediaCover{.bytes = "abc"};
    EXPECT_EQ(thumb(""), "data:image/png;base64,YWJj");
    player.name = "a|b";
    player.song = platform::MediaTrack{"c", "d"};
    player.picture = platform::MediaCover{.bytes = "def"};
    EXPECT_EQ(thumb(""), "data:image/png;base64,ZGVm");
}

TEST(Media, APositionStaysInTheTrackAndAFrozenNeighbourIsOnlyListed) {
    platform::MediaPlayers players;
    add_player(players, "frozen").song.reset();
    auto& player = add_player(players, "fine");
    // A position of 200 in a track of 180 is shown as 180.
    player.state = {.position = 200, .duration = 180, .playing = true};

    const auto now = read_now_playing(players, {}, any_thumb);
    EXPECT_EQ(now->playback.position, 180);
    EXPECT_EQ(now->sessions.at(0).title, "");
    // The player that was harmless as a neighbour is an error once it is the one asked for.
    EXPECT_THROW(read_now_playing(players, "frozen", any_thumb), ErrorChain);

    // A negative length becomes 0 and then sets no limit, so the position stays 200 and is not cut
    // to 0.
    player.state.duration = -1;
    const auto endless = read_now_playing(players, {}, any_thumb)->playback;
    EXPECT_EQ(std::pair(endless.position, endless.duration), std::pair(200.0, 0.0));
}

}  // namespace
}  // namespace qm::integrations
