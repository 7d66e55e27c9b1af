#pragma once

#include <string_view>

#include "base/paths.h"
#include "base/pinned.h"

// Replacing a file or folder: write beside it under a unique name, then rename. Whoever looks, and whenever
// the launcher is killed, sees the old state or the new one.
namespace qm {

/// What the player could not get again is flushed before it takes its name; a download need not be.
enum class Flush { Yes, No };
enum class Readers { Anyone, OnlyUser };

/// Whether this is the name of unfinished work, which listings leave out.
bool is_staged(const fs::path& path);

/// A name beside `target` to write to. Unless committed, what was written is removed.
class StagedFile : private Pinned {
public:
    explicit StagedFile(fs::path target);
    ~StagedFile();

    const fs::path& path() const { return path_; }
    const fs::path& target() const { return target_; }
    void commit(Flush flush = Flush::Yes);

private:
    fs::path target_;
    fs::path path_;
    bool committed_ = false;
};

/// A new, empty folder beside `target` to fill. Committing puts it in the target's place and removes what
/// was there; otherwise it is removed itself.
class StagedFolder : private Pinned {
public:
    explicit StagedFolder(fs::path target);
    ~StagedFolder();

    const fs::path& path() const { return path_; }
    const fs::path& target() const { return target_; }
    void commit(Flush flush = Flush::Yes);

private:
    fs::path target_;
    fs::path path_;
};

/// Makes the folder if needed.
void replace_file(const fs::path& file, std::string_view bytes, Flush flush = Flush::Yes,
                  Readers readers = Readers::Anyone);
void replace_with_copy(const fs::path& source, const fs::path& target, Flush flush = Flush::No);

/// Flushes every file below `folder`, but nothing behind a link or a junction.
void flush_tree(const fs::path& folder);

}  // namespace qm
