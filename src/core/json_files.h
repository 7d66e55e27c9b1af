#pragma once

#include <functional>
#include <mutex>

#include "base/record.h"
#include "core/staging.h"

namespace qm {

/// Replaces the file with pretty JSON, keys sorted.
void write_json(const fs::path& file, const Json& value, Flush flush = Flush::Yes,
                Readers readers = Readers::Anyone);

/// Throws "read <path>" with its cause, or the parser's message.
Json read_file_checked(const fs::path& file);

/// Hands the JSON of `file`, if there is one, to `take`. False when the parser or `take` refuses it; a file
/// that cannot be opened throws.
bool read_if_present(const fs::path& file, const std::function<void(const Json&)>& take);

/// Copies a file that cannot be understood to "<name>.unreadable-<time>", so that replacing it loses nothing.
void keep_unreadable_copy(const fs::path& file);

/// The lock of the store kept in `file`, for a change that `Store::update` cannot express.
std::recursive_mutex& store_lock(const fs::path& file);

/// A JSON file that holds one `Content`, such as a record or a list of records. The object is only the file's
/// address; make one wherever it is needed.
template <class Content>
class Store {
public:
    explicit Store(fs::path file, Readers readers = Readers::Anyone)
        : file_{std::move(file)}, readers_{readers} {}

    /// A missing or unreadable file reads as empty.
    Content load() const {
        try {
            return from_json<Content>(read_file_checked(file_));
        } catch (const ErrorChain&) {
            return Content{};
        }
    }

    /// Reads, lets `change` work on the content and writes it back, all under the store's lock. If `change`
    /// throws, or the file is there but cannot be opened just now, nothing is written.
    void update(const std::function<void(Content&)>& change) const {
        const std::lock_guard lock{store_lock(file_)};
        auto content = Content();
        const bool understood =
            read_if_present(file_, [&](const Json& value) { content = from_json<Content>(value); });
        change(content);
        if (!understood) keep_unreadable_copy(file_);
        write_json(file_, to_json(content), Flush::Yes, readers_);
    }

    void save(Content content) const {
        update([&](Content& stored) { stored = std::move(content); });
    }

private:
    fs::path file_;
    Readers readers_;
};

}  // namespace qm
