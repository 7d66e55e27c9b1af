/*
 * Cuts a running MPEG transport stream into segments at video key frames and keeps the recent
 * ones, so that a replay can begin where decoding can. Fed bytes are split into packets and sorted
 * by packet id; a key frame closes the current segment and drops outdated ones, and a replay is
 * the latest tables followed by the segments needed. The public methods of the ring take the
 * mutex, while the private ones expect it to be held and must not lock it again.
 */
#include "clips/recorder/replay_ring.h"

#include <algorithm>
#include <cmath>

namespace qm::clips {
namespace {

constexpr std::size_t packet_size = 188;
constexpr char sync_byte = 0x47;

// The capture's command line fixes the last two.
constexpr int pat_pid = 0x0000;
constexpr int service_table_pid = 0x0011;
constexpr int video_pid = 0x0100;
constexpr int pmt_pid = 0x1000;

int pid_of(std::string_view packet) {
    // The id has 13 bits, five in byte 1 and eight in byte 2. The second mask undoes the sign
    // extension of a signed char: bytes 0x41 0x00 give 0x100.
    return (packet[1] & 0x1F) << 8 | (packet[2] & 0xFF);
}

bool starts_key_frame(std::string_view packet) {
    const bool starts_payload = packet[1] & 0x40;
    // An adaptation field of length zero has no flags byte; byte 5 would then belong to the
    // payload.
    const bool has_adaptation_flags = (packet[3] & 0x20) && packet[4] != 0;
    const bool is_random_access = packet[5] & 0x40;
    return pid_of(packet) == video_pid && starts_payload && has_adaptation_flags && is_random_access;
}

}  // namespace

Seconds ring_max_age(const ClipsSettings& settings) {
    // 30 seconds and 2.5 after the request make 30 + 3 + 3 = 36. The spare three exceed the two
    // seconds between key frames.
    return Seconds{settings.buffer_secs + std::ceil(settings.post_secs) + 3};
}

void ReplayRing::set_max_age(Seconds max_age) {
    const std::lock_guard lock{mutex_};
    max_age_ = max_age;
}

void ReplayRing::reset(StreamLayout layout) {
    const std::lock_guard lock{mutex_};
    // Swapped rather than assigned, which would keep the memory of the texts.
    Stream fresh{.layout = layout};
    std::swap(stream_, fresh);
}

void ReplayRing::feed(std::string_view bytes, Clock::time_point now) {
    const std::lock_guard lock{mutex_};
    auto& unread = stream_.unread;
    unread += bytes;
    auto position = unread.find(sync_byte);
    while (position != std::string::npos && unread.size() - position >= packet_size) {
        take_packet(std::string_view{unread}.substr(position, packet_size), now);
        position = unread.find(sync_byte, position + packet_size);
    }
    // Keeps only an unfinished packet: of 400 aligned bytes, two packets are taken and 24 bytes
    // stay. If no sync byte is left, the position is npos and everything goes.
    unread.erase(0, position);
}

void ReplayRing::take_packet(std::string_view packet, Clock::time_point now) {
    const auto pid = pid_of(packet);
    if (pid == pat_pid) {
        stream_.pat = packet;
    } else if (pid == pmt_pid) {
        stream_.pmt = packet;
    } else if (starts_key_frame(packet)) {
        // Must come before the assignment, since it stores the old content of the current segment.
        start_segment(now);
        stream_.current = packet;
    } else if (pid != service_table_pid && !stream_.current.empty()) {
        stream_.current += packet;
    }
}

void ReplayRing::start_segment(Clock::time_point now) {
    auto& segments = stream_.segments;
    // A copy has no room to spare, and `current` keeps its room for the next segment.
    if (!stream_.current.empty()) {
        segments.push_back({std::make_shared<const std::string>(stream_.current), stream_.current_start});
    }
    stream_.current_start = now;

    while (segments.size() >= 2 && now - segments[1].start >= max_age_) segments.pop_front();
    // The loop above never removes the last segment, so one left over from before a long gap is
    // dropped here.
    if (segments.size() == 1 && now - segments.front().start > max_age_ + 5s) segments.clear();
}

BufferStats ReplayRing::buffer_stats(Clock::time_point now) {
    const std::lock_guard lock{mutex_};
    BufferStats stats{.bytes = stream_.current.size()};
    for (const auto& segment : stream_.segments) {
        stats.bytes += segment.data->size();
        stats.seconds = std::max(stats.seconds, Seconds{now - segment.start}.count());
    }
    return stats;
}

std::optional<Replay> ReplayRing::last(Seconds window, Clock::time_point now) {
    const std::lock_guard lock{mutex_};
    if (stream_.current.empty() || stream_.pat.empty() || stream_.pmt.empty()) return std::nullopt;

    // Chunk 0 holds the tables, and cutting the list back to one chunk keeps just them. For a
    // window of 20 seconds and segments begun 30, 24 and 12 seconds ago, the replay starts with
    // the one from 24.
    Replay replay{{std::make_shared<const std::string>(stream_.pat + stream_.pmt)}, stream_.layout};
    for (const auto& segment : stream_.segments) {
        // This one reaches back far enough by itself, so those before it are not needed.
        if (now - segment.start >= window) replay.chunks.resize(1);
        replay.chunks.push_back(segment.data);
    }
    // Copied, because feeding goes on changing this segment; the finished ones are shared.
    replay.chunks.push_back(std::make_shared<const std::string>(stream_.current));
    return replay;
}

}  // namespace qm::clips
