/*
 * Keeps the list of modpack downloads, runs each one's work in the background and sends the list
 * to the pages whenever it changes. The registry, guarded by one lock, holds what is shown, while
 * a handle shared with the worker carries the byte counts and the pause and cancel signals. A
 * ticker measures speeds once a second while something runs. Sending takes the registry lock
 * itself, so each function here lets go of that lock before it sends.
 */
#include "core/downloads.h"

#include <algorithm>
#include <thread>

#include "base/guarded.h"
#include "base/tasks.h"
#include "core/events.h"

namespace qm {
namespace {

struct Download {
    DownloadEntry entry;
    // Shared with the worker, so copies of this record see the same counts and the handle outlives
    // the entry's removal from the list.
    std::shared_ptr<DownloadHandle> handle = std::make_shared<DownloadHandle>();
    Clock::time_point last_tick = Clock::now();
    std::uint64_t last_done = 0;

    bool is_running() const { return entry.status == DownloadStatus::Running; }
    // A paused download has not ended: it can still be resumed or canceled, and clearing the list
    // keeps it.
    bool has_ended() const { return !is_running() && entry.status != DownloadStatus::Paused; }
};

struct Registry {
    std::vector<Download> downloads;
    std::uint64_t next_id = 1;
    bool ticking = false;

    // The pointer goes into the vector, so it holds only while the registry stays locked and
    // nothing is added or erased.
    Download* find(std::uint64_t id) {
        const auto found =
            std::ranges::find(downloads, id, [](const Download& each) { return each.entry.id; });
        return found == downloads.end() ? nullptr : &*found;
    }
};

Guarded<Registry> downloads_registry;

// Joins the stored entry with the live counts of its handle. The time left needs a speed above
// zero, which also keeps the division valid: 600 bytes to go at 200 a second gives 3.
DownloadEntry as_shown(const Download& download) {
    auto entry = download.entry;
    entry.done = download.handle->done;
    entry.total = download.handle->total;
    if (!download.is_running()) entry.speed = 0;
    if (entry.speed > 0 && entry.done < entry.total)
        entry.eta_secs = (entry.total - entry.done) / entry.speed;
    return entry;
}

void emit_downloads() {
    // An older list must not overtake a newer one on the way to the pages.
    static std::mutex in_order;
    // Taken before the snapshot, not just before the sending, so that the order of the lists
    // matches the order in which they were made.
    const std::lock_guard lock{in_order};
    emit_json_event("downloads", download_snapshot());
}

void measure_speed(Download& download) {
    const auto now = Clock::now();
    // The lower bound keeps two measurements at nearly the same moment from dividing by zero.
    const auto seconds = std::max(std::chrono::duration<double>{now - download.last_tick}.count(), 0.001);
    const std::uint64_t done = download.handle->done;
    // A failed attempt takes its bytes back, which is no speed.
    const auto bytes = done > download.last_done ? done - download.last_done : 0;
    const auto rate = static_cast<std::uint64_t>(static_cast<double>(bytes) / seconds);
    // The new rate weighs one third, which smooths jumps: from a speed of 900, a stalled second
    // gives 600 and the next 400.
    download.entry.speed = (rate + 2 * download.entry.speed) / 3;
    download.last_done = done;
    download.last_tick = now;
}

/// False when nothing runs. The ticker then ends, so an idle launcher is not woken every second.
bool tick() {
    const auto registry = downloads_registry.lock();
    for (auto& download : registry->downloads) {
        if (download.is_running()) measure_speed(download);
    }
    // The flag falls under the same lock that starting a download holds, so a download either is
    // seen here or finds the flag down and starts a new ticker.
    return registry->ticking = std::ranges::any_of(registry->downloads, &Download::is_running);
}

void start_downloads_ticker(Registry& registry) {
    // At most one ticker runs at a time. The caller must hold the registry lock.
    if (std::exchange(registry.ticking, true)) return;
    spawn([] {
        for (std::this_thread::sleep_for(1s); tick(); std::this_thread::sleep_for(1s)) emit_downloads();
    });
}

void settle(Download& download, const std::optional<std::string>& error) {
    auto& handle = *download.handle;
    // Asked first, because work that is canceled may end by throwing, and that should not show as
    // an error.
    if (handle.is_canceled()) {
        download.entry.status = DownloadStatus::Canceled;
    } else if (error) {
        download.entry.status = DownloadStatus::Error;
        download.entry.error = error;
    } else {
        download.entry.status = DownloadStatus::Done;
        // Fills the bar when the count fell short of the total: 90 of 100 becomes 100, while 90
        // with a total of 0 stays 90.
        handle.done = std::max(handle.done.load(), handle.total.load());
    }
}

void finish_download(std::uint64_t id, const std::optional<std::string>& error) {
    // The entry may be gone, since a canceled download can be cleared from the list before its
    // work has returned. The lock ends with this statement, ahead of the sending.
    if (const auto registry = downloads_registry.lock(); auto* download = registry->find(id)) {
        settle(*download, error);
    }
    emit_downloads();
}

}  // namespace

// Returns at once with the id while the work runs in the background. An exception from the work
// becomes the entry's error text.
std::uint64_t register_modpack_download(std::string name, std::function<void(DownloadHandle&)> work) {
    Download download{{.name = std::move(name), .kind = "modpack"}};
    {
        const auto registry = downloads_registry.lock();
        download.entry.id = registry->next_id++;
        registry->downloads.push_back(download);
        start_downloads_ticker(*registry);
    }
    emit_downloads();
    spawn([id = download.entry.id, handle = download.handle, work = std::move(work)] {
        std::optional<std::string> error;
        try {
            work(*handle);
        } catch (const std::exception& failure) {
            error = error_text(failure);
        }
        finish_download(id, error);
    });
    return download.entry.id;
}

std::vector<DownloadEntry> download_snapshot() {
    const auto registry = downloads_registry.lock();
    std::vector<DownloadEntry> entries;
    for (const auto& download : registry->downloads) entries.push_back(as_shown(download));
    return entries;
}

void set_download_state(std::uint64_t id, DownloadStatus status) {
    {
        const auto registry = downloads_registry.lock();
        // A download that has ended keeps its status, so a late click cannot revive it.
        if (auto* download = registry->find(id); download && !download->has_ended()) {
            download->entry.status = status;
            if (status == DownloadStatus::Canceled) download->handle->cancel();
            download->handle->set_paused(status == DownloadStatus::Paused);
            // The ticker may have ended while everything was paused, so resuming has to start it
            // again.
            start_downloads_ticker(*registry);
        }
    }
    emit_downloads();
}

void clear_downloads() {
    // The temporary lock lasts to the end of this statement, so it covers the erasing but not the
    // sending.
    std::erase_if(downloads_registry.lock()->downloads,
                  [](const Download& each) { return each.has_ended(); });
    emit_downloads();
}

}  // namespace qm
