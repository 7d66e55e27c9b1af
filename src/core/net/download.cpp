#include "core/net/download.h"

#include "base/digest.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/guarded.h"
#include "base/pinned.h"
#include "base/tasks.h"
#include "base/text.h"
#include "core/events.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/net/fetch.h"
#include "core/net/http.h"
#include "core/net/rate_limit.h"
#include "core/staging.h"

namespace qm {
namespace {

constexpr Logger logger{"net"};
constexpr int attempts_per_address = 3;
constexpr auto retry_step = 500ms;
constexpr std::size_t modpack_files_at_a_time = 16;

/// Compares a body with a published digest, if there is one.
class DigestCheck {
public:
    DigestCheck(Hash hash, std::string_view name, const std::optional<std::string>& expected)
        : name_{name}, expected_{expected} {
        if (expected_) digest_.emplace(hash);
    }

    void add(std::string_view chunk) {
        if (digest_) digest_->add(chunk);
    }

    void verify() {
        if (!digest_) return;
        const auto actual = to_hex(digest_->finish());
        if (!equals_ignoring_case(actual, *expected_))
            fail("{} mismatch ({} != {})", name_, actual, *expected_);
    }

private:
    std::string_view name_;
    const std::optional<std::string>& expected_;
    std::optional<Digest> digest_;
};

/// The folders that a download is about to make for its file. Unless it keeps them, the empty ones go again,
/// so a download that fails leaves no folder behind.
class NewFolders : private Pinned {
public:
    explicit NewFolders(const fs::path& file) {
        for (auto folder = file.parent_path(); folder.has_relative_path() && !path_exists(folder);
             folder = folder.parent_path()) {
            made_.push_back(folder);
        }
    }
    ~NewFolders() {
        std::error_code kept_by_another_download;
        for (const auto& folder : made_) fs::remove(folder, kept_by_another_download);
    }

    void keep() { made_.clear(); }

private:
    /// The innermost first.
    std::vector<fs::path> made_;
};

/// The bytes that an attempt counts as done. An attempt that fails takes them back: the next one fetches the
/// file from its start, and "done" must not pass what the download is to receive.
class CountedBytes : private Pinned {
public:
    explicit CountedBytes(DownloadHandle& handle) : handle_{handle} {}
    ~CountedBytes() { handle_.done -= bytes_; }

    void add(std::size_t bytes) {
        handle_.done += bytes;
        bytes_ += bytes;
    }
    void keep() { bytes_ = 0; }

private:
    DownloadHandle& handle_;
    std::uint64_t bytes_ = 0;
};

/// What the attempts of one download share.
struct Attempts {
    DownloadHandle& handle;
    /// A service that keeps answering 429 costs the download a few waits, not a few for each attempt.
    RateLimitWaits waits;
};

void attempt_download(const std::string& url, const DownloadItem& item, Attempts& attempts) {
    auto& handle = attempts.handle;
    handle.checkpoint();
    // CurseForge and pack authors put a file's name into its address as it is.
    auto request = HttpRequest::get(replace_all(url, " ", "%20"));
    request.stop = handle.stop_token();
    request.rate_limit_waits = &attempts.waits;
    auto reply = http_client().open(request);
    if (!is_success(reply.status())) throw BadStatus{"HTTP " + status_text(reply.status()), reply.status()};

    NewFolders folders{item.path};
    StagedFile staged{item.path};
    FileWriter file{staged.path()};
    CountedBytes counted{handle};
    DigestCheck checks[] = {{Hash::Sha1, "sha1", item.sha1}, {Hash::Sha256, "sha256", item.sha256}};
    for (auto chunk = reply.read(); !chunk.empty(); chunk = reply.read()) {
        handle.checkpoint();
        counted.add(chunk.size());
        for (auto& check : checks) check.add(chunk);
        file.write(chunk);
    }
    file.close();
    for (auto& check : checks) check.verify();
    staged.commit(Flush::No);
    folders.keep();
    counted.keep();
}

/// Answers the last error, or nothing after a success.
std::optional<std::string> try_address(const std::string& url, const DownloadItem& item, Attempts& attempts) {
    std::string last_error;
    for (int attempt = 0; attempt < attempts_per_address; ++attempt) {
        if (attempt > 0) sleep_unless_stopped(retry_step * attempt, attempts.handle.stop_token());
        try {
            attempt_download(url, item, attempts);
            return std::nullopt;
        } catch (const Canceled&) {
            throw;
        } catch (const BadStatus& error) {
            last_error = error.what();
            if (error.status == 404) break;
        } catch (const std::exception& error) {
            last_error = error_text(error);
        }
    }
    return last_error;
}

void download_counting_bytes(std::vector<DownloadItem> items, DownloadHandle& handle) {
    std::erase_if(items, is_downloaded);
    std::uint64_t total = 0;
    for (const auto& item : items) total += item.size.value_or(0);
    handle.total = total;

    parallel_for(items.size(), modpack_files_at_a_time, [&](std::size_t index) {
        const auto& item = items[index];
        if (is_downloaded(item)) {
            handle.done += size_of_file(item.path).value_or(0);
        } else {
            download_afresh(item, &handle);
        }
    });
}

}  // namespace

void DownloadHandle::set_paused(bool paused) {
    const std::lock_guard lock{mutex_};
    paused_ = paused;
    resumed_.notify_all();
}

void DownloadHandle::checkpoint() {
    std::unique_lock lock{mutex_};
    resumed_.wait(lock, stop_token(), [this] { return !paused_; });
    if (is_canceled()) throw Canceled{};
}

bool is_downloaded(const DownloadItem& item) {
    const auto size = size_of_file(item.path);
    return size && (item.size ? *size == *item.size : *size > 0);
}

void download_afresh(const DownloadItem& item, DownloadHandle* handle) {
    DownloadHandle unwatched;
    Attempts attempts{handle ? *handle : unwatched, {}};
    auto error = try_address(item.url, item, attempts);
    for (const auto& mirror : item.mirrors) {
        if (error) error = try_address(mirror, item, attempts);
    }
    if (!error) return;
    logger.warn("download failed {}: {}", item.url, *error);
    throw ErrorChain{"download " + item.url, ErrorChain{*error}};
}

void download_file(const DownloadItem& item) {
    if (!is_downloaded(item)) download_afresh(item);
}

void download_all(std::vector<DownloadItem> items, std::size_t at_a_time, const std::string& task,
                  const std::string& label, AfterFailure after_failure) {
    std::erase_if(items, is_downloaded);
    if (items.empty()) return;
    logger.debug("downloading {} files ({} at a time)", items.size(), at_a_time);
    emit_progress(task, label, 0, items.size());

    Guarded<std::size_t> ended;
    std::atomic<bool> given_up = false;
    parallel_for(items.size(), at_a_time, [&](std::size_t index) {
        if (given_up) return;
        // Counted and sent under one lock, so the pages never see the number go back.
        const Finally count{[&] { emit_progress(task, label, ++*ended.lock(), items.size()); }};
        try {
            download_file(items[index]);
        } catch (const ErrorChain&) {
            given_up = after_failure == AfterFailure::GiveUp;
            throw;
        }
    });
}

void download_many(std::vector<DownloadItem> items, const std::string& task, DownloadHandle* handle) {
    if (handle) {
        download_counting_bytes(std::move(items), *handle);
    } else {
        download_all(std::move(items), modpack_files_at_a_time, task,
                     tr("Stahuji modpack", "Downloading modpack"));
    }
}

}  // namespace qm
