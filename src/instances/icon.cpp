/*
 * Gives an instance its own picture as icon, after checking extension and size. Copy and record
 * change both run inside change_instance, so they hold the record's lock and start only once the
 * record has loaded. The picture is in place before the saved record names it.
 */
#include "instances/icon.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "core/language.h"
#include "core/staging.h"

namespace qm::instances {
namespace {

constexpr std::array picture_extensions{"png", "jpg", "jpeg", "webp", "gif"};
// This is 8388608 bytes, and a picture of exactly that size still passes.
constexpr std::uint64_t largest_picture = 8 << 20;

}  // namespace

Instance set_instance_icon(const InstanceId& id, const fs::path& picture) {
    const auto extension = extension_of(picture);
    if (std::ranges::count(picture_extensions, extension) == 0) {
        throw Refusal{tr("Ikona musí být obrázek (png, jpg, webp, gif)",
                         "The icon must be a picture (png, jpg, webp, gif)")};
    }
    if (fs::file_size(picture) > largest_picture) {
        throw Refusal{tr("Obrázek je moc velký (max 8 MB)", "The picture is too big (max 8 MB)")};
    }
    return change_instance(id, [&](Instance& instance) {
        // A new name each time: web views cache pictures, and snapshots still refer to the earlier ones.
        const auto name = fmt::format("icon-{}.{}", random_hex(8), extension);
        replace_with_copy(picture, child_path(instance_dir(id), name), Flush::Yes);
        instance.icon = "img:" + name;
    });
}

}  // namespace qm::instances
