#include "core/staging.h"

#include <algorithm>

#include "base/files.h"
#include "base/tasks.h"
#include "core/exchange.h"
#include "core/run_names.h"
#include "platform/disk.h"

namespace qm {
namespace {

constexpr std::string_view staged_suffix = ".part";

/// Without the target's own name, which may already be as long as a name can be.
fs::path staging_path(const fs::path& target) {
    return target.parent_path() / to_path("." + unique_name() + std::string{staged_suffix});
}

}  // namespace

bool is_staged(const fs::path& path) {
    const auto name = file_name_of(path);
    return name.size() == 1 + unique_name_length + staged_suffix.size() && name.starts_with('.') &&
           name.ends_with(staged_suffix);
}

StagedFile::StagedFile(fs::path target) : target_{std::move(target)}, path_{staging_path(target_)} {}

StagedFile::~StagedFile() {
    if (!committed_) remove_quietly(path_);
}

void StagedFile::commit(Flush flush) {
    if (flush == Flush::Yes) platform::flush_file(path_);
    fs::rename(path_, target_);
    committed_ = true;
    if (flush == Flush::Yes) platform::flush_folder(target_.parent_path());
}

StagedFolder::StagedFolder(fs::path target) : target_{std::move(target)}, path_{staging_path(target_)} {
    fs::create_directories(path_);
}

StagedFolder::~StagedFolder() {
    remove_quietly(path_);
}

void StagedFolder::commit(Flush flush) {
    if (flush == Flush::Yes) flush_tree(path_);
    if (path_exists(target_)) {
        exchange_folder({target_, path_});
    } else {
        fs::rename(path_, target_);
    }
    if (flush == Flush::Yes) platform::flush_folder(target_.parent_path());
}

void replace_file(const fs::path& file, std::string_view bytes, Flush flush, Readers readers) {
    make_parent_folder(file);
    StagedFile staged{file};
    if (readers == Readers::OnlyUser) platform::create_private_file(staged.path());
    write_file(staged.path(), bytes);
    staged.commit(flush);
}

void replace_with_copy(const fs::path& source, const fs::path& target, Flush flush) {
    make_parent_folder(target);
    StagedFile staged{target};
    fs::copy_file(source, staged.path());
    staged.commit(flush);
}

void flush_tree(const fs::path& folder) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator{folder}; entry != fs::recursive_directory_iterator{};
         ++entry) {
        // What a link or a junction points at is not part of the tree, and may be anyone's. On Windows the
        // standard library takes a junction for a plain folder.
        if (entry->is_symlink() || platform::is_junction(entry->path())) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files.push_back(entry->path());
        }
    }
    // File systems merge flushes that arrive together.
    parallel_for(files.size(), 16, [&](std::size_t index) { platform::flush_file(files[index]); });
}

}  // namespace qm
