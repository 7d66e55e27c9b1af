#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/clock.h"
#include "base/guarded.h"
#include "base/json.h"
#include "base/paths.h"
#include "base/stop.h"
#include "core/net/url.h"

namespace qm {

class RateLimitWaits;

/// One part of a multipart form. A part whose content is a path is streamed from that file.
struct FormPart {
    std::string name;
    std::variant<std::string, fs::path> content;
    std::string file_name;
    std::string content_type;
};

/// `HttpRequest::post(url).bearer(token).json(body)`. Only http and https addresses are followed.
struct HttpRequest {
    std::string method;
    std::string url;
    NameValues headers;
    /// A path is streamed from that file.
    std::variant<std::monostate, std::string, fs::path, std::vector<FormPart>> body;
    /// For the whole exchange, up to the last byte of the reply, and for the waits that a 429 asks for; the
    /// client's `HttpLimits::whole_request` when not given. A body that streams (`HttpClient::open`) has no
    /// such limit: it is given up only when it stalls, and this bounds the waits alone.
    std::optional<Milliseconds> time_limit;
    /// A stop makes the waiting caller throw `Canceled`.
    StopToken stop;
    /// Shared by the requests of one job, such as the attempts of a download, so that their waits for a 429
    /// add up; a request without one has its own. It must outlive the request.
    RateLimitWaits* rate_limit_waits = nullptr;

    static HttpRequest get(std::string url) { return {"GET", std::move(url)}; }
    static HttpRequest post(std::string url) { return {"POST", std::move(url)}; }
    static HttpRequest put(std::string url) { return {"PUT", std::move(url)}; }
    static HttpRequest remove(std::string url) { return {"DELETE", std::move(url)}; }

    HttpRequest& header(std::string name, std::string value);
    HttpRequest& bearer(const std::string& token);
    HttpRequest& json(const Json& value);
    HttpRequest& form(const NameValues& fields);
    HttpRequest& multipart(std::vector<FormPart> parts);
    HttpRequest& within(Milliseconds limit);
};

constexpr bool is_success(int status) {
    return status >= 200 && status <= 299;
}

/// "404 Not Found".
std::string status_text(int status);

struct HttpReply {
    int status = 0;
    std::string body;

    bool ok() const { return is_success(status); }
    /// Throws when the body is not JSON.
    Json json() const;
};

class Transfer;

/// A reply whose body is still arriving. The transfer waits for a slow reader, and ends with this object.
class HttpStream {
public:
    explicit HttpStream(std::shared_ptr<Transfer> transfer);
    HttpStream(HttpStream&&) = default;
    ~HttpStream();

    int status() const;
    /// The length that the server announced.
    std::optional<std::uint64_t> content_length() const;
    /// Waits for the next piece of the body; empty at its end. A body that is cut short throws.
    std::string read();

private:
    std::shared_ptr<Transfer> transfer_;
};

class TransferLoop;

/// How long an exchange may take. A reply that is read whole has a time for all of it. A body that streams,
/// such as a file that is downloaded, may take as long as its bytes keep coming: its size and the line's
/// speed are not known beforehand, and a player may pause it.
struct HttpLimits {
    Milliseconds whole_request = 300s;
    /// How long a reader that waits for the head or the next bytes of a streamed body may get none.
    Milliseconds stall = 60s;
};

/// Blocks the calling thread; the transfers of all threads share one pool of connections. A request that gets
/// no reply throws, without naming its address. Any status is a reply, but a 429 that names a short enough
/// wait is first waited out and asked again, within the request's time limit (see `RateLimitWaits`).
class HttpClient {
public:
    HttpReply send(const HttpRequest& request);
    /// Returns as soon as the status is known. The body streams: see `HttpLimits`.
    HttpStream open(const HttpRequest& request);

    /// The same for every request of the process.
    HttpLimits limits();
    void set_limits(HttpLimits limits);

private:
    friend HttpClient& http_client();
    explicit HttpClient(TransferLoop& loop) : loop_{loop} {}

    enum class Reading { Whole, Streamed };
    HttpStream start(const HttpRequest& request, Reading reading);

    TransferLoop& loop_;
    Guarded<HttpLimits> limits_;
};

HttpClient& http_client();

std::string user_agent();

}  // namespace qm
