#include "core/net/transfer.h"

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "core/net/route.h"
#include "core/net/transfer_loop.h"

namespace qm {
namespace {

constexpr long connect_limit_ms = 15'000;
constexpr long most_redirects = 10;
/// A transfer pauses when its reader is this far behind, which keeps memory flat.
constexpr std::size_t most_unread_bytes = 256 * 1024;

CURLcode use_system_roots(CURL*, void* context, void*) {
    trust_system_roots(static_cast<ssl_ctx_st*>(context));
    return CURLE_OK;
}

std::size_t read_upload(char* buffer, std::size_t size, std::size_t count, void* file) {
    auto& stream = *static_cast<std::ifstream*>(file);
    stream.read(buffer, static_cast<std::streamsize>(size * count));
    return stream.gcount() > 0 ? static_cast<std::size_t>(stream.gcount()) : CURL_READFUNC_ABORT;
}

int seek_upload(void* file, curl_off_t offset, int) {
    auto& stream = *static_cast<std::ifstream*>(file);
    stream.clear();
    return stream.seekg(offset) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

}  // namespace

Transfer::Transfer(HttpRequest request, Limits limits, TransferLoop& loop)
    : request_{std::move(request)}, limits_{limits}, loop_{loop} {
    set_route();
    set_headers();
    std::visit([this](const auto& body) { set_body(body); }, request_.body);
    if (request_.method != "GET" && request_.method != "POST")
        set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());

    set(CURLOPT_CONNECTTIMEOUT_MS, connect_limit_ms);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.whole.value_or(0ms).count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, error_details_);
    set(CURLOPT_BUFFERSIZE, 64L * 1024);
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t size, std::size_t count, void* self) {
            return static_cast<Transfer*>(self)->receive({bytes, size * count});
        });
}

void Transfer::set_route() {
    const auto url = parse_url(request_.url);
    if (!url) fail("not a valid address");
    if (url->scheme != "http" && url->scheme != "https") fail("only http and https addresses are allowed");
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROXY, proxy_for(*url).c_str());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, most_redirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Only a connection of its own lets one transfer pause without its bytes piling up in memory.
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // One shared store, in place of reading the certificates again for every connection.
    set(CURLOPT_CAINFO, nullptr);
    set(CURLOPT_CAPATH, nullptr);
    set(CURLOPT_SSL_CTX_FUNCTION, use_system_roots);
}

void Transfer::set_headers() {
    const auto add = [this](const std::string& line) {
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    };
    for (const auto& [name, value] : request_.headers) {
        if (value.find_first_of("\r\n") != std::string::npos) fail("invalid value of the header {}", name);
        add(name + ": " + value);
    }
    // A header without a value switches off the one that the library would add by itself.
    add("Expect:");
    if (!std::holds_alternative<std::vector<FormPart>>(request_.body)) add("Content-Type:");
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_USERAGENT, user_agent().c_str());
}

void Transfer::set_body(std::monostate) {
    static const std::string nothing;
    if (request_.method == "POST" || request_.method == "PUT") set_body(nothing);
}

void Transfer::set_body(const std::string& bytes) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    set(CURLOPT_POSTFIELDS, bytes.data());
}

void Transfer::set_body(const fs::path& file) {
    upload_.open(file, std::ios::binary);
    if (!upload_) fail_with_errno();
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fs::file_size(file)));
    set(CURLOPT_READDATA, &upload_);
    set(CURLOPT_READFUNCTION, read_upload);
    set(CURLOPT_SEEKDATA, &upload_);
    set(CURLOPT_SEEKFUNCTION, seek_upload);
}

void Transfer::set_body(const std::vector<FormPart>& parts) {
    form_.reset(curl_mime_init(handle()));
    for (const auto& part : parts) {
        auto* field = curl_mime_addpart(form_.get());
        curl_mime_name(field, part.name.c_str());
        if (const auto* bytes = std::get_if<std::string>(&part.content)) {
            curl_mime_data(field, bytes->data(), bytes->size());
        } else if (curl_mime_filedata(field, to_text(std::get<fs::path>(part.content)).c_str()) != CURLE_OK) {
            fail_with_errno();
        }
        if (!part.file_name.empty()) curl_mime_filename(field, part.file_name.c_str());
        if (!part.content_type.empty()) curl_mime_type(field, part.content_type.c_str());
    }
    set(CURLOPT_MIMEPOST, form_.get());
}

Transfer::Head Transfer::query_head() const {
    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    Head head{static_cast<int>(status)};
    if (length >= 0) head.content_length = length;
    if (head.status == too_many_requests)
        head.slow_down = {header("Retry-After"), header("X-Ratelimit-Reset")};
    return head;
}

std::optional<std::string> Transfer::header(const char* name) const {
    curl_header* found = nullptr;
    if (curl_easy_header(handle(), name, 0, CURLH_HEADER, -1, &found) != CURLHE_OK) return std::nullopt;
    return found->value;
}

std::size_t Transfer::receive(std::string_view chunk) {
    const std::lock_guard lock{mutex_};
    if (!head_) head_ = query_head();
    paused_ = unread_.size() >= most_unread_bytes;
    if (paused_) return CURL_WRITEFUNC_PAUSE;
    unread_ += chunk;
    has_news_ = true;
    return chunk.size();
}

void Transfer::announce() {
    if (std::exchange(has_news_, false)) changed_.notify_one();
}

void Transfer::finish(CURLcode result) {
    {
        const std::lock_guard lock{mutex_};
        finished_ = true;
        if (result != CURLE_OK) {
            error_ = *error_details_ != '\0' ? trim(error_details_) : curl_easy_strerror(result);
        } else if (!head_) {
            head_ = query_head();
        }
    }
    changed_.notify_one();
}

void Transfer::wait(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready) {
    const auto ended = [&] { return ready() || finished_; };
    if (!limits_.stall) {
        changed_.wait(lock, request_.stop, ended);
    } else if (!changed_.wait_for(lock, request_.stop, *limits_.stall, ended) &&
               !request_.stop.stop_requested()) {
        // Only the reader's own waits count, so a reader that is away, such as a paused download, stalls
        // nothing: the transfer holds its bytes, pauses once enough of them wait, and goes on when read
        // again.
        throw ErrorChain{
            fmt::format("no data for {} s", std::chrono::ceil<std::chrono::seconds>(*limits_.stall).count())};
    }
    if (request_.stop.stop_requested()) throw Canceled{};
    if (!ready() && error_) throw ErrorChain{*error_};
}

Transfer::Head Transfer::wait_for_head() {
    std::unique_lock lock{mutex_};
    wait(lock, [this] { return head_.has_value(); });
    return *head_;
}

std::string Transfer::read() {
    std::unique_lock lock{mutex_};
    wait(lock, [this] { return !unread_.empty(); });
    if (std::exchange(paused_, false)) loop_.resume(shared_from_this());
    return std::exchange(unread_, {});
}

void Transfer::abandon() {
    const std::lock_guard lock{mutex_};
    if (!finished_) loop_.drop(shared_from_this());
}

}  // namespace qm
