#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/stop.h"

namespace qm {

struct DownloadItem {
    std::string url;
    fs::path path;
    /// Only used to recognise a file that is already there.
    std::optional<std::uint64_t> size;
    std::optional<std::string> sha1;
    std::optional<std::string> sha256;
    /// Tried in order after `url`.
    std::vector<std::string> mirrors;
};

/// What a download shares with those who watch and steer it.
class DownloadHandle {
public:
    std::atomic<std::uint64_t> done = 0;
    std::atomic<std::uint64_t> total = 0;

    void set_paused(bool paused);
    void cancel() { stop_.request_stop(); }
    bool is_canceled() const { return stop_.stop_requested(); }
    StopToken stop_token() const { return stop_.get_token(); }

    /// Blocks while the download is paused; throws `Canceled` once it is canceled.
    void checkpoint();

private:
    StopSource stop_;
    std::mutex mutex_;
    StoppableCondition resumed_;
    bool paused_ = false;
};

/// Whether the item's file is there with the expected size, or with any content when no size is known.
bool is_downloaded(const DownloadItem& item);

/// Fetches the file unless `is_downloaded`, with three attempts for each address. The target only ever holds
/// a whole, checked file.
void download_file(const DownloadItem& item);

/// Like `download_file`, but also replaces a file that is there.
void download_afresh(const DownloadItem& item, DownloadHandle* handle = nullptr);

/// Whether the items that have not begun are still fetched once one has failed.
enum class AfterFailure { GoOn, GiveUp };

// The two below leave out what is already there and wait for every item that has begun. They then throw the
// first error, and never end the progress task.

/// Reports each finished file as progress of `task`.
void download_all(std::vector<DownloadItem> items, std::size_t at_a_time, const std::string& task,
                  const std::string& label, AfterFailure after_failure = AfterFailure::GoOn);

/// The files of a modpack, 16 at a time. With a handle it counts bytes and obeys pause and cancel; without
/// one it reports progress.
void download_many(std::vector<DownloadItem> items, const std::string& task,
                   DownloadHandle* handle = nullptr);

}  // namespace qm
