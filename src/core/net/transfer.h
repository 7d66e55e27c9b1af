#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

#include "core/net/http.h"
#include "core/net/rate_limit.h"

namespace qm {

/// One HTTP exchange, between the transfer loop that fills it and the caller that waits on it.
class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    struct Head {
        int status = 0;
        std::optional<std::uint64_t> content_length;
        /// Read only from a reply of 429.
        SlowDown slow_down;
    };

    struct Limits {
        /// For the whole exchange; none for a body that streams.
        std::optional<Milliseconds> whole;
        /// For each wait of the reader that no byte ends.
        std::optional<Milliseconds> stall;
    };

    Transfer(HttpRequest request, Limits limits, TransferLoop& loop);

    // For the caller.
    Head wait_for_head();
    std::string read();
    void abandon();

    // For the loop.
    CURL* handle() const { return easy_.get(); }
    void announce();
    void finish(CURLcode result);

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }
    void set_route();
    void set_headers();
    void set_body(std::monostate);
    void set_body(const std::string& bytes);
    void set_body(const fs::path& file);
    void set_body(const std::vector<FormPart>& parts);

    std::size_t receive(std::string_view chunk);
    Head query_head() const;
    std::optional<std::string> header(const char* name) const;
    void wait(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready);

    const HttpRequest request_;
    const Limits limits_;
    TransferLoop& loop_;
    std::ifstream upload_;
    char error_details_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> form_{nullptr, curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    /// Touched by the loop alone.
    bool has_news_ = false;

    std::mutex mutex_;
    StoppableCondition changed_;
    std::optional<Head> head_;
    std::string unread_;
    bool paused_ = false;
    bool finished_ = false;
    std::optional<std::string> error_;
};

}  // namespace qm
