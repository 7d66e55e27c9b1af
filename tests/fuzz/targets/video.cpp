/*
 * Runs each fuzz input through the replay ring and through the MP4 probe, with seeds that are
 * roughly in shape for one or the other. What the ring keeps must be whole 188-byte packets and
 * must not change with the places where the stream is cut. The probed duration must be finite and
 * not negative; a file that gives no probe falls back to a default one and has to pass the same
 * check.
 */
#include <cmath>

#include "clips/library/mp4.h"
#include "clips/recorder/replay_ring.h"
#include "fuzz/target.h"

namespace qm::fuzz {
namespace {

using namespace std::string_literals;

constexpr std::size_t packet_size = 188;

std::string packet(std::string header) {
    header.resize(packet_size, '\xFF');
    return header;
}

// The length counts its own 8-byte header, so "isom" gives 12. Two of its four bytes are fixed at
// zero, so a payload may have at most 65,527 bytes.
std::string box(const std::string& type, const std::string& payload) {
    const auto size = payload.size() + 8;
    return "\0\0"s + char(size >> 8) + char(size) + type + payload;
}

/// All that a ring keeps of the stream when it arrives in pieces of that size.
std::string replay_of(std::string_view stream, std::size_t piece) {
    clips::ReplayRing ring;
    ring.set_max_age(1h);
    for (std::size_t at = 0; at < stream.size(); at += piece) ring.feed(stream.substr(at, piece));
    std::string bytes;
    for (const auto& chunk : ring.last(1h).value_or(clips::Replay{}).chunks) bytes += *chunk;
    return bytes;
}

}  // namespace

std::vector<std::string> seeds() {
    const auto key_frame = packet("\x47\x41\x00\x30\x07\x40"s);
    const auto samples = box("minf", box("stbl", box("stsd", std::string(12, '\0') + "hvc1")));
    const auto track = box("trak", box("mdia", box("hdlr", std::string(8, '\0') + "vide") + samples));
    return {
        packet("\x47\x40\x00"s) + packet("\x47\x50\x00"s) + key_frame + packet("\x47\x01\x01") + key_frame,
        box("ftyp", "isom") + "\0\0\0\1mdat\0\0\0\0\0\0\0\x10"s +
            box("moov", box("mvhd", std::string(32, '\1')) + track)};
}

/// Each input is read both as a transport stream and as an MP4 file.
void take(const std::string& input) {
    // An empty input makes the piece zero, which is fine just because the feeding loop then has
    // nothing to walk; with any other stream a zero piece would loop without end.
    const auto replay = replay_of(input, input.size());
    require(replay.size() % packet_size == 0, "a replay is whole packets");
    // The piece is 1 to 251 bytes, so cuts fall inside packets: 1000 bytes are fed in pieces of
    // 248.
    require(replay == replay_of(input, 1 + input.size() % 251), "where a stream is cut does not matter");

    const auto file = data_dir() / "clip.mp4";
    write_file(file, input);
    const auto duration = clips::probe_mp4(file).value_or(clips::Mp4Probe{}).duration;
    require(std::isfinite(duration) && duration >= 0, "a duration is a length of time");
}

}  // namespace qm::fuzz
