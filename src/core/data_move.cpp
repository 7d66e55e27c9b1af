#include "core/data_move.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "base/files.h"
#include "base/guarded.h"
#include "base/tasks.h"
#include "base/text.h"
#include "core/events.h"
#include "core/instance_work.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/work_notes.h"
#include "platform/disk.h"

namespace qm {
namespace {

/// These belong to the settings folder, which is also the default data directory.
constexpr std::array fixed_files{"settings.json", "launcher.log", "clips.json", "tessarin.token",
                                 "unfinished"};

constexpr std::string_view note_kind = "move";

struct MoveState {
    bool running = false;
    std::optional<std::string> emptied_dir;
};

Guarded<MoveState> move_state;

/// One folder, file or link of the old data directory, as it was before it was copied.
struct Item {
    fs::path source;
    fs::path target;
    bool is_folder = false;
    bool is_link = false;
    std::int64_t modified = 0;
    /// A folder that the destination had already, so a failed move does not take it away.
    bool merges = false;
    /// It lies behind a junction, in a folder that others may use too, so its original stays.
    bool borrowed = false;

    bool is_file() const { return !is_folder && !is_link; }

    static void fields(auto& self, auto&& field) {
        field("source", self.source);
        field("target", self.target);
        field("isFolder", self.is_folder);
        field("isLink", self.is_link);
        field("modified", self.modified);
        field("merges", self.merges);
        field("borrowed", self.borrowed);
    }
};

std::int64_t modified_ticks(const fs::path& path) {
    return modified_time(path).value_or(WallClock::time_point{}).time_since_epoch().count();
}

/// Lists folders before what they hold, and follows no link but a junction, which cannot be copied as such.
void list_items(const fs::directory_entry& entry, const fs::path& target_folder, std::vector<Item>& items) {
    const auto status = entry.symlink_status();
    const auto target = target_folder / entry.path().filename();
    items.push_back(
        {entry.path(), target, fs::is_directory(status), fs::is_symlink(status), modified_ticks(entry)});
    if (!fs::is_directory(status)) return;
    const auto first_inner = items.size();
    for (const auto& inner : list_folder(entry)) list_items(inner, target, items);
    if (!platform::is_junction(entry)) return;
    for (auto& item : items | std::views::drop(first_inner)) item.borrowed = true;
}

std::vector<Item> plan_move(const fs::path& from, const fs::path& to) {
    std::vector<Item> items;
    for (const auto& entry : list_folder(from)) {
        if (std::ranges::count(fixed_files, file_name_of(entry)) == 0) list_items(entry, to, items);
    }
    for (auto& item : items) {
        item.merges = item.is_folder && is_folder(item.target);
        if (item.merges || !fs::exists(fs::symlink_status(item.target))) continue;
        throw Refusal{tr("V nové složce už je {}. Vyber prázdnou složku.",
                         "The new folder already contains {}. Choose an empty folder.",
                         to_text(item.target.lexically_relative(to)))};
    }
    return items;
}

void copy_item(const Item& item) {
    make_parent_folder(item.target);
    if (item.is_folder) {
        fs::create_directories(item.target);
    } else if (item.is_link) {
        fs::copy_symlink(item.source, item.target);
    } else {
        fs::copy_file(item.source, item.target);
        // Lists of worlds, backups and screenshots are ordered by these times.
        std::error_code ignored;
        fs::last_write_time(item.target, fs::last_write_time(item.source), ignored);
    }
}

void copy_items(const std::vector<Item>& items) {
    for (const auto& item : items) copy_item(item);
    // The originals are about to go, so the copies must survive a power cut.
    parallel_for(items.size(), 16, [&](std::size_t index) {
        const auto& item = items[index];
        if (item.is_file()) platform::flush_file(item.target);
        if (item.is_folder) platform::flush_folder(item.target);
    });
}

// Both removals go one entry at a time, deepest first, so a folder that gained anything meanwhile stays.
// Neither removes a file whose twin is missing, whatever has happened since the list was made.

void remove_copies(const std::vector<Item>& items) {
    std::error_code ignored;
    for (const auto& item : items | std::views::reverse) {
        const bool is_the_only_one = item.is_file() && !is_file(item.source);
        if (!item.merges && !is_the_only_one) fs::remove(item.target, ignored);
    }
}

void remove_originals(const std::vector<Item>& items) {
    std::error_code ignored;
    for (const auto& item : items | std::views::reverse) {
        const bool differs = item.is_file() && (modified_ticks(item.source) != item.modified ||
                                                size_of_file(item.source) != size_of_file(item.target));
        if (!differs && !item.borrowed) fs::remove(item.source, ignored);
    }
}

/// None on a disk that is too full for it, which is just the disk that the player wants to leave.
std::unique_ptr<WorkNote> try_to_note(const std::string& destination, const std::vector<Item>& items) try {
    return std::make_unique<WorkNote>(note_kind,
                                      Json{{"destination", destination}, {"items", to_json(items)}});
} catch (const std::exception&) {
    return nullptr;
}

void check_destination(const std::string& destination, const fs::path& from) {
    if (is_blank(destination)) throw Refusal{tr("Vyber novou složku.", "Choose the new folder.")};
    if (is_within(to_path(destination), from)) {
        throw Refusal{
            tr("Nová složka nemůže být uvnitř té staré.", "The new folder can't be inside the old one.")};
    }
}

}  // namespace

void move_data_dir(const std::string& destination, const InstanceNames& name_of) {
    if (std::exchange(move_state.lock()->running, true)) {
        throw Refusal{tr(data_already_moving)};
    }
    const Finally finished{[] { move_state.lock()->running = false; }};
    // A download, a backup or a new instance that lands after the listing would stay behind.
    const NoWorkOnAnyInstance no_work{name_of};
    const auto old_dir = current_settings().data_dir;
    const auto from = to_path(old_dir);
    check_destination(destination, from);

    const ProgressTask progress{"move-data"};
    if (path_exists(from)) progress.report(tr("Přesouvám data", "Moving data"));
    settle_interrupted_move();
    const auto items = plan_move(from, to_path(destination));
    const auto note = try_to_note(destination, items);
    try {
        copy_items(items);
        update_settings([&](Settings& settings) { settings.data_dir = destination; });
    } catch (...) {
        remove_copies(items);
        throw;
    }
    move_state.lock()->emptied_dir = old_dir;
    remove_originals(items);
}

void settle_interrupted_move() {
    // A new move waits here for the clearing that the start has begun.
    const std::lock_guard lock{store_lock(work_notes_dir())};
    settle_work_notes(note_kind, [](const Json& note) {
        const auto items = from_json<std::vector<Item>>(json_at(note, "items"));
        const bool was_recorded = current_settings().data_dir == text_at(note, "destination");
        was_recorded ? remove_originals(items) : remove_copies(items);
    });
}

void save_settings_from_page(Settings settings) {
    update_settings([&](Settings& held) {
        const auto move = move_state.lock();
        if (move->running || settings.data_dir == move->emptied_dir) {
            settings.data_dir = held.data_dir;
        } else {
            // The page has caught up, so from now on that folder is the player's own choice.
            move->emptied_dir.reset();
        }
        held = std::move(settings);
    });
}

}  // namespace qm
