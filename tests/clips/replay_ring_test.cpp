/*
 * Feeds a hand-made MPEG transport stream to the replay ring and checks which pieces it keeps and
 * hands out. The ring cuts the stream into segments at video key frames, and last returns the
 * stream's tables first, then enough segments to cover the time asked for. Times are passed in
 * with the data and measured from one fixed point, so no test has to wait.
 */
#include "clips/recorder/replay_ring.h"

#include <random>

#include "support/fixtures.h"

namespace qm::clips {
namespace {

const Clock::time_point zero = Clock::now();

// Builds one 188-byte packet: the sync byte 0x47, a 13-bit stream number that shares its first
// byte with the start flag, then a one-byte adaptation field with the random access flag. A key
// frame needs 0x40 in both flags.
std::string packet(int pid, char filling, int start_flag = 0, int random_access_flag = 0) {
    std::string bytes{0x47, char(pid >> 8 | start_flag), char(pid), 0x30, 1, char(random_access_flag)};
    bytes.resize(188, filling);
    return bytes;
}

std::string key_frame(char filling) {
    return packet(0x100, filling, 0x40, 0x40);
}

const std::string tables = packet(0, 'p') + packet(0x1000, 'm');

// A ring that has nothing to hand out yields an empty list here.
std::vector<std::string> chunks_of(ReplayRing& ring, Seconds window = 1h, Clock::time_point now = zero) {
    std::vector<std::string> chunks;
    for (const auto& chunk : ring.last(window, now).value_or(Replay{}).chunks) chunks.push_back(*chunk);
    return chunks;
}

std::vector<std::string> chunks_after(std::string_view stream, std::size_t piece_size) {
    ReplayRing ring;
    ring.set_max_age(1h);
    for (std::size_t at = 0; at < stream.size(); at += piece_size)
        ring.feed(stream.substr(at, piece_size), zero);
    return chunks_of(ring);
}

TEST(ReplayRingTest, SegmentsBeginAtVideoKeyFramesHoweverTheBytesAreSplit) {
    // Each of these lacks one mark of a key frame: the start flag, the random access flag, or the
    // video's stream number. They must stay in the segment of 'a'.
    const auto near_misses =
        packet(0x100, 'b', 0, 0x40) + packet(0x100, 'c', 0x40) + packet(0x101, 'd', 0x40, 0x40);
    const auto stream = "stray" + packet(0x101, 'x') + packet(0, 'o') + key_frame('a') + packet(0x11, 's') +
                        near_misses + "between" + tables + key_frame('e') + packet(0x102, 'f');
    // Sizes around 188 let the packet edges drift through the pieces, and size 1 splits every
    // header.
    for (const std::size_t piece_size : {1, 7, 187, 188, 189, 1000, 100000}) {
        EXPECT_THAT(chunks_after(stream, piece_size), test::ElementsAre(tables, key_frame('a') + near_misses,
                                                                        key_frame('e') + packet(0x102, 'f')))
            << piece_size;
    }
}

TEST(ReplayRingTest, FindsTheStreamAgainAfterGarbage) {
    // The fixed seed gives the same noise in each run. Among 200,000 bytes about 780 equal the
    // sync byte by chance, so one such byte cannot prove a packet.
    std::minstd_rand noise{1};
    std::string stream = tables + key_frame('a');
    for (int count = 0; count < 200'000; ++count) stream += static_cast<char>(noise() >> 8);
    stream += packet(0x101, 'b') + packet(0x101, 'c') + tables + key_frame('z');

    const auto chunks = chunks_after(stream, stream.size());
    EXPECT_EQ(chunks.front(), tables);
    EXPECT_EQ(chunks.back(), key_frame('z'));
    // What the noise leaves in the middle is not spelled out, but it must not depend on the split.
    for (const std::size_t piece_size : {1, 100, 4096})
        EXPECT_TRUE(chunks_after(stream, piece_size) == chunks);
}

TEST(ReplayRingTest, KeepsAndHandsOutJustEnoughToReachBack) {
    ReplayRing ring;
    ring.set_max_age(ring_max_age({.buffer_secs = 61, .post_secs = 1.5}));
    ring.feed(tables + packet(0x101, 'x'), zero);
    // Without a key frame there is no place where playback could start.
    EXPECT_FALSE(ring.last(1s, zero));
    for (char second = 0; second <= 70; second += 2) ring.feed(key_frame(second), zero + 1s * second);

    const auto now = zero + 70s;
    // Key frames come every 2 seconds and the oldest one kept is that of second 4: 70 - 4 = 66
    // seconds, in 34 packets. The tables are not counted.
    EXPECT_EQ(ring.buffer_stats(now).seconds, 66);
    EXPECT_EQ(ring.buffer_stats(now).bytes, 34U * 188);
    EXPECT_EQ(chunks_of(ring, 1h, now).at(1), key_frame(4));
    EXPECT_EQ(chunks_of(ring, 10s, now).at(1), key_frame(60));
    // The segment from second 60 covers just 10 seconds, so half a second more needs the one
    // before it.
    EXPECT_EQ(chunks_of(ring, 10.5s, now).at(1), key_frame(58));

    // A replay that was handed out keeps its chunks alive, so a reset cannot pull them from under
    // a save.
    const auto being_saved = ring.last(1s, now);
    ring.reset();
    EXPECT_EQ(ring.buffer_stats(now).bytes, 0U);
    EXPECT_EQ(*being_saved->chunks.at(1), key_frame(68));
}

}  // namespace
}  // namespace qm::clips
