#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/paths.h"

// The public feed of clips. The server's replies are passed on as they are.
namespace qm::social {

/// An empty hashtag or player filters nothing.
Json clips_feed(std::uint32_t offset, const std::string& hashtag, const std::string& player, bool mine);
/// A second like takes the first one back.
Json like_feed_clip(const std::string& id);
Json report_feed_clip(const std::string& id, const std::string& reason);
Json delete_feed_clip(const std::string& id);

/// What the feed shows beside a clip.
struct ClipPost {
    std::string title;
    std::string description;
    /// Player names.
    std::vector<std::string> tags;
    std::vector<std::string> hashtags;
    std::int64_t duration_ms = 0;
    /// Unix seconds.
    std::int64_t captured = 0;

    static void fields(auto& self, auto&& field) {
        field("title", self.title);
        field("description", self.description);
        field("tags", self.tags);
        field("hashtags", self.hashtags);
        field("durationMs", self.duration_ms);
        field("captured", self.captured);
    }
};

/// Puts the first minute of a clip of the library into the feed, converted to 720p.
Json publish_clip(const fs::path& clip, const ClipPost& post);

/// Opens the address with the system, but only where the maker's servers keep shared clips.
void open_shared_clip(const std::string& url);

}  // namespace qm::social
