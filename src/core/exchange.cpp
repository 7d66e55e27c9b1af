#include "core/exchange.h"

#include <ranges>
#include <set>

#include "base/files.h"
#include "core/json_files.h"
#include "core/work_notes.h"
#include "platform/disk.h"

namespace qm {
namespace {

constexpr std::string_view note_kind = "exchange";

/// From where to where.
using Rename = std::pair<fs::path, fs::path>;

bool is_there(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

bool is_done(const Rename& rename) {
    return !is_there(rename.first) && is_there(rename.second);
}

struct Exchange {
    std::vector<Rename> renames;
    /// The record, and a copy of it from before.
    std::optional<Rename> record;
    /// What has been set aside, to be removed once nothing can be taken back any more.
    std::vector<fs::path> superseded;

    static void fields(auto& self, auto&& field) {
        field("renames", self.renames);
        field("record", self.record);
    }

    void add(const Replacement& replacement) {
        const auto& [target, staged] = replacement;
        if (is_there(target)) {
            superseded.push_back(StagedFile{target}.path());
            renames.emplace_back(target, superseded.back());
        }
        if (!staged.empty()) renames.emplace_back(staged, target);
    }

    /// Works from whatever point the exchange, or an earlier attempt at this, has reached.
    void take_back() const {
        if (record && is_there(record->second)) fs::rename(record->second, record->first);
        for (const auto& rename : renames | std::views::reverse) {
            if (is_done(rename)) fs::rename(rename.second, rename.first);
        }
    }

    void rename_all() const {
        std::set<fs::path> folders;
        for (const auto& [from, to] : renames) {
            fs::rename(from, to);
            folders.insert(to.parent_path());
        }
        for (const auto& folder : folders) platform::flush_folder(folder);
    }

    void run(const std::function<void()>& change_record) const {
        WorkNote note{note_kind, to_json(*this)};
        try {
            rename_all();
            change_record();
            note.close();
        } catch (...) {
            // Should even this fail, the next start tries again.
            note.keep();
            take_back();
            note.close();
            throw;
        }
        for (const auto& path : superseded) remove_quietly(path);
    }
};

}  // namespace

void exchange_folder(const Replacement& folder) {
    Exchange exchange;
    exchange.add(folder);
    exchange.run([] {});
}

void exchange_with_record(const std::vector<Replacement>& replacements, const fs::path& record,
                          const std::function<void()>& change_record) {
    const std::lock_guard lock{store_lock(record)};
    Exchange exchange;
    for (const auto& replacement : replacements) exchange.add(replacement);
    const StagedFile earlier{record};
    if (is_file(record)) {
        replace_with_copy(record, earlier.path(), Flush::Yes);
        exchange.record.emplace(record, earlier.path());
    }
    exchange.run(change_record);
}

bool take_back_interrupted_exchanges() {
    return settle_work_notes(note_kind, [](const Json& note) {
        const auto exchange = from_json<Exchange>(note);
        // A folder that has reached its place stays: it may be a world that has been played in since.
        const bool arrived =
            !exchange.record && !exchange.renames.empty() && is_done(exchange.renames.back());
        if (!arrived) exchange.take_back();
    });
}

}  // namespace qm
