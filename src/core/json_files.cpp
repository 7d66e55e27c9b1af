/*
 * Reads and replaces JSON files for `Store`, and hands out the lock that orders changes to each of
 * them.
 */
#include "core/json_files.h"

#include "base/files.h"
#include "base/guarded.h"
#include "base/random.h"
#include "base/text.h"
#include "core/logger.h"

namespace qm {
namespace {

constexpr Logger logger{"store"};

std::string reading(const fs::path& file) {
    return "read " + to_text(file);
}

}  // namespace

void write_json(const fs::path& file, const Json& value, Flush flush, Readers readers) {
    replace_file(file, pretty_json(value), flush, readers);
}

Json read_file_checked(const fs::path& file) {
    return parse_json(with_context(reading(file), [&] {
        auto text = read_file(file);
        // Checked inside the context, so the error names the file; the parser's own errors do not.
        if (!is_utf8(text)) fail("stream did not contain valid UTF-8");
        return text;
    }));
}

bool read_if_present(const fs::path& file, const std::function<void(const Json&)>& take) {
    if (!fs::exists(file)) return true;
    // Outside the `try` on purpose: false makes `Store::update` write a new file, which must not
    // happen to one that merely could not be opened.
    const auto text = with_context(reading(file), [&] { return read_file(file); });
    try {
        take(parse_json(text));
        return true;
    } catch (const ErrorChain&) {
        return false;
    }
}

void keep_unreadable_copy(const fs::path& file) {
    auto copy = with_suffix(file, ".unreadable-" + format_local_time("%Y%m%d-%H%M%S"));
    // The time has whole seconds, so a second copy within the same one needs another name.
    if (path_exists(copy)) copy = with_suffix(copy, "-" + random_hex(6));
    replace_with_copy(file, copy, Flush::Yes);
    logger.warn("{} could not be read; kept a copy as {}", to_text(file), file_name_of(copy));
}

std::recursive_mutex& store_lock(const fs::path& file) {
    static Guarded<std::map<fs::path, std::recursive_mutex>> locks;
    // The outer lock covers only the lookup. Map entries stay at their address and none is erased,
    // so the reference remains valid. "a/./b.json" and "a/b.json" share a lock.
    return (*locks.lock())[file.lexically_normal()];
}

}  // namespace qm
