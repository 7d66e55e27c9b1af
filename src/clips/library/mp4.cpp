#include "clips/library/mp4.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "base/files.h"

namespace qm::clips {
namespace {

constexpr std::uint64_t largest_movie_box = 64 << 20;

std::uint64_t big_endian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint64_t number = 0;
    for (const char byte : bytes.substr(offset, length))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

struct BoxHeader {
    std::string_view type;
    std::uint64_t length;
    std::uint64_t box_size;
};

/// The header at the start of `bytes`, for a box that has `room` bytes until its parent ends.
std::optional<BoxHeader> read_header(std::string_view bytes, std::uint64_t room) {
    if (bytes.size() < 8) return std::nullopt;
    BoxHeader header{bytes.substr(4, 4), 8, big_endian(bytes, 0, 4)};
    if (header.box_size == 1 && bytes.size() >= 16) {
        header = {header.type, 16, big_endian(bytes, 8, 8)};
    } else if (header.box_size == 0) {
        header.box_size = room;
    }
    if (header.box_size < header.length || header.box_size > room) return std::nullopt;
    return header;
}

/// The payloads of the boxes that are reached from `payload` through the types of `path`.
std::vector<std::string_view> boxes_at(std::string_view payload,
                                       std::initializer_list<std::string_view> path) {
    std::vector<std::string_view> level{payload};
    for (const auto type : path) {
        std::vector<std::string_view> children;
        for (auto rest : level) {
            while (const auto box = read_header(rest, rest.size())) {
                if (box->type == type)
                    children.push_back(rest.substr(box->length, box->box_size - box->length));
                rest.remove_prefix(box->box_size);
            }
        }
        level = std::move(children);
    }
    return level;
}

bool has_handler(std::string_view track, std::string_view kind) {
    return std::ranges::any_of(boxes_at(track, {"mdia", "hdlr"}), [&](std::string_view handler) {
        return handler.size() >= 12 && handler.substr(8, 4) == kind;
    });
}

bool has_hevc_samples(std::string_view track) {
    return std::ranges::any_of(boxes_at(track, {"mdia", "minf", "stbl", "stsd"}), [](std::string_view table) {
        return table.size() >= 16 && (table.substr(12, 4) == "hvc1" || table.substr(12, 4) == "hev1");
    });
}

Mp4Probe parse_movie(std::string_view movie) {
    Mp4Probe probe;
    for (const auto header : boxes_at(movie, {"mvhd"})) {
        if (header.size() < 32) continue;
        const bool is_wide = header[0] == 1;
        const auto time_scale = big_endian(header, is_wide ? 20 : 12, 4);
        const auto ticks = is_wide ? big_endian(header, 24, 8) : big_endian(header, 16, 4);
        if (time_scale != 0) probe.duration = static_cast<double>(ticks) / static_cast<double>(time_scale);
    }
    for (const auto track : boxes_at(movie, {"trak"})) {
        if (has_handler(track, "soun")) ++probe.audio_tracks;
        probe.has_video |= has_handler(track, "vide");
        probe.is_hevc |= has_hevc_samples(track);
    }
    return probe;
}

std::string read_at(std::ifstream& stream, std::uint64_t offset, std::uint64_t length) {
    std::string bytes(length, '\0');
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(bytes.data(), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

}  // namespace

std::optional<Mp4Probe> probe_mp4(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    const auto file_size = size_of_file(file).value_or(0);
    for (std::uint64_t offset = 0; offset < file_size;) {
        const auto room = file_size - offset;
        const auto bytes = read_at(stream, offset, std::min<std::uint64_t>(room, 16));
        const auto box = read_header(bytes, room);
        if (!box) break;
        if (box->type == "moov") {
            const auto length = std::min(box->box_size - box->length, largest_movie_box);
            return parse_movie(read_at(stream, offset + box->length, length));
        }
        offset += box->box_size;
    }
    return std::nullopt;
}

}  // namespace qm::clips
