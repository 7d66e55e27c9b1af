#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/download.h"

// The downloads that the player can watch, pause and cancel. Every change sends the whole list to the pages
// as the event "downloads".
namespace qm {

enum class DownloadStatus { Running, Paused, Canceled, Done, Error };

inline std::vector<std::pair<DownloadStatus, std::string_view>> names_of(DownloadStatus) {
    using enum DownloadStatus;
    return {
        {Running, "running"}, {Paused, "paused"}, {Canceled, "canceled"}, {Done, "done"}, {Error, "error"}};
}

struct DownloadEntry {
    std::uint64_t id = 0;
    std::string name;
    std::string kind;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    /// Bytes a second.
    std::uint64_t speed = 0;
    std::uint64_t eta_secs = 0;
    DownloadStatus status = DownloadStatus::Running;
    std::optional<std::string> error;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("kind", self.kind);
        field("done", self.done);
        field("total", self.total);
        field("speed", self.speed);
        field("etaSecs", self.eta_secs);
        field("status", self.status);
        field("error", self.error);
    }
};

/// Adds an entry, runs `work` as a task and answers the entry's id. What `work` throws is the entry's error.
std::uint64_t register_modpack_download(std::string name, std::function<void(DownloadHandle&)> work);

std::vector<DownloadEntry> download_snapshot();

/// Pauses, resumes or cancels a download that has not ended; any other id changes nothing.
void set_download_state(std::uint64_t id, DownloadStatus status);

/// Forgets the downloads that have ended.
void clear_downloads();

}  // namespace qm
