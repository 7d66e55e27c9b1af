#include "clips/library/thumb_key.h"

#include <bit>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "core/language.h"

namespace qm::clips {
namespace {

/// SipHash-1-3 with an all-zero key, of a message of whole little-endian words.
std::uint64_t sip_hash(std::vector<std::uint64_t> words) {
    std::uint64_t v0 = 0x736f6d6570736575;
    std::uint64_t v1 = 0x646f72616e646f6d;
    std::uint64_t v2 = 0x6c7967656e657261;
    std::uint64_t v3 = 0x7465646279746573;
    const auto round = [&] {
        v0 += v1;
        v2 += v3;
        v1 = std::rotl(v1, 13) ^ v0;
        v3 = std::rotl(v3, 16) ^ v2;
        v2 += v1;
        v0 = std::rotl(v0, 32) + v3;
        v1 = std::rotl(v1, 17) ^ v2;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 = std::rotl(v2, 32);
    };
    words.push_back(std::uint64_t{words.size() * 8} << 56);
    for (const auto word : words) {
        v3 ^= word;
        round();
        v0 ^= word;
    }
    v2 ^= 0xff;
    for (int count = 0; count < 3; ++count) round();
    return v0 ^ v1 ^ v2 ^ v3;
}

fs::path picture_path(const fs::path& clips_folder, const FileStamp& stamp, const char* ending) {
    return clips_folder / ".thumbs" / to_path(clip_thumb_key(stamp) + ending);
}

}  // namespace

FileStamp stamp_of(const fs::path& clip) {
    const auto size = size_of_file(clip);
    const auto modified = modified_time(clip);
    if (!size || !modified) throw Refusal{tr("klip neexistuje", "the clip does not exist")};
    return {*size, *modified};
}

std::string clip_thumb_key(const FileStamp& stamp) {
    const auto nanoseconds = std::chrono::nanoseconds{stamp.modified.time_since_epoch()}.count();
    const auto hash = nanoseconds < 0 ? sip_hash({stamp.size, 0})
                                      : sip_hash({stamp.size, 1, static_cast<std::uint64_t>(nanoseconds), 0});
    return fmt::format("{:016x}", hash);
}

fs::path clip_thumb_path(const fs::path& clips_folder, const FileStamp& stamp) {
    return picture_path(clips_folder, stamp, ".jpg");
}

fs::path clip_strip_path(const fs::path& clips_folder, const FileStamp& stamp) {
    return picture_path(clips_folder, stamp, "_strip.jpg");
}

}  // namespace qm::clips
