#pragma once

namespace qm {

/// A base for what stays where it was made: an owner of a claim, a lock, a file or a window is neither copied
/// nor moved, so that only one object ever lets it go.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

}  // namespace qm
