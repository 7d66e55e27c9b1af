/*
 * Serves media files to the pages over HTTP on the loopback address. The first call of
 * media_address starts one task that accepts connections, and each connection gets a task of its
 * own that reads one request, answers it and hangs up. A request must start with the secret prefix
 * and name a media file; its Range header then decides which bytes are sent, chunk by chunk. The
 * tasks share one listener, which holds the acceptor and the prefix.
 */
#include "host/media_server.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <fstream>
#include <thread>
#include <vector>

#include "base/encoding.h"
#include "base/error.h"
#include "base/files.h"
#include "base/random.h"
#include "base/tasks.h"
#include "base/text.h"
#include "host/content_types.h"

namespace qm::host {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Socket = asio::ip::tcp::socket;
using Request = http::request<http::empty_body>;

constexpr std::size_t chunk_size = 256 * 1024;
constexpr Milliseconds pause_after_failed_accept{100};

void send_head(Socket& socket, std::string_view status, std::uint64_t length, std::string_view headers = {}) {
    // Each line in headers brings its own line ending, because the last one here forms the empty
    // line that closes the head.
    const auto head = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n", status,
                                  length, headers);
    asio::write(socket, asio::buffer(head));
}

void send_bytes(Socket& socket, const fs::path& file, ByteRange range) {
    std::ifstream stream{file, std::ios::binary};
    stream.seekg(static_cast<std::streamoff>(range.first));
    std::vector<char> chunk(chunk_size);
    // A range of 600 KiB goes out as 256, 256 and 88. When the file ends early, the short read is
    // sent and the stream's failed state stops the loop.
    while (range.length > 0 && stream) {
        stream.read(chunk.data(),
                    static_cast<std::streamsize>(std::min<std::uint64_t>(range.length, chunk_size)));
        range.length -= asio::write(socket, asio::buffer(chunk, static_cast<std::size_t>(stream.gcount())));
    }
}

/// The media file that a request names. A link counts as what it points to.
std::optional<fs::path> requested_file(std::string_view target, std::string_view secret_prefix) {
    if (!target.starts_with(secret_prefix)) return std::nullopt;
    // The query is cut off before decoding, so an encoded question mark stays part of the file
    // name.
    const auto encoded = without_prefix(target.substr(0, target.find('?')), secret_prefix);
    std::error_code unresolved;
    // With an error code, a path that cannot be resolved gives an empty path, not an exception.
    auto file = fs::canonical(to_path(percent_decode(encoded)), unresolved);
    // Tested after links are resolved, so a link with a picture's name cannot lead to another kind
    // of file.
    if (!is_media_name(file)) return std::nullopt;
    return file;
}

void answer(Socket& socket, const Request& request, std::string_view secret_prefix) {
    const auto file = requested_file(request.target(), secret_prefix);
    const auto size = file ? size_of_file(*file) : std::nullopt;
    // A wrong prefix, a missing file and any method but GET, even HEAD, get the same answer.
    if (!size || request.method() != http::verb::get) return send_head(socket, "404 Not Found", 0);

    const std::string_view asked = request[http::field::range];
    // Without a Range header even an empty file is served, with length 0.
    const auto range = asked.empty() ? ByteRange{0, *size} : requested_range(asked, *size);
    if (!range) {
        return send_head(socket, "416 Range Not Satisfiable", 0,
                         fmt::format("Content-Range: bytes */{}\r\n", *size));
    }

    // Any origin, because the pages draw skins and filmstrips on canvases. No caching, because files are
    // replaced.
    auto headers = fmt::format(
        "Content-Type: {}\r\nAccept-Ranges: bytes\r\nAccess-Control-Allow-Origin: *\r\nCache-Control: "
        "no-cache\r\n",
        content_type_of(*file));
    if (!asked.empty()) {
        // The header names the last byte itself: 50 bytes from 100 in a file of 1000 give
        // 100-149/1000. The length is at least 1 here, so the subtraction cannot wrap.
        headers += fmt::format("Content-Range: bytes {}-{}/{}\r\n", range->first,
                               range->first + range->length - 1, *size);
    }
    send_head(socket, asked.empty() ? "200 OK" : "206 Partial Content", range->length, headers);
    send_bytes(socket, *file, *range);
}

void serve_connection(Socket& socket, std::string_view secret_prefix) {
    try {
        boost::beast::flat_buffer buffer;
        Request request;
        http::read(socket, buffer, request);
        answer(socket, request, secret_prefix);
    } catch (const boost::system::system_error&) {
        // A player hangs up whenever it seeks.
    }
}

struct Listener {
    asio::io_context context;
    // The context must be declared first, since the acceptor is built from it. Port 0 lets the
    // system choose a free one.
    asio::ip::tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}, /*reuse_address=*/false};
    std::string secret_prefix = "/" + random_hex(32) + "/";
};

[[noreturn]] void accept_forever(const std::shared_ptr<Listener>& listener) {
    while (true) {
        boost::system::error_code failed;
        auto socket = std::make_shared<Socket>(listener->acceptor.accept(failed));
        if (failed) {
            // An accept that keeps failing returns at once, so without the pause this loop would
            // use a whole core.
            std::this_thread::sleep_for(pause_after_failed_accept);
        } else {
            // Holding the listener keeps the prefix alive for as long as the connection is served.
            spawn([listener, socket] { serve_connection(*socket, listener->secret_prefix); });
        }
    }
}

std::string start_server() {
    const auto listener = std::make_shared<Listener>();
    // The acceptor listens from its construction, so the address is good before the accepting task
    // has started.
    auto address = fmt::format("http://127.0.0.1:{}{}", listener->acceptor.local_endpoint().port(),
                               listener->secret_prefix);
    spawn([listener] { accept_forever(listener); });
    return address;
}

}  // namespace

const std::string& media_address() {
    // Initialised once even when threads race; if starting throws, the next call tries again.
    static const auto address = start_server();
    return address;
}

std::optional<ByteRange> requested_range(std::string_view header, std::uint64_t size) {
    const auto ends = split(without_prefix(header, "bytes="), "-");
    // Several ranges, as in 0-1,5-9, split into more than two parts and are refused. An empty file
    // must leave here, before size - 1 wraps round.
    if (ends.size() != 2 || size == 0) return std::nullopt;
    const auto first = parse_number<std::uint64_t>(ends[0]);
    const auto last = ends[1].empty() ? size - 1 : parse_number<std::uint64_t>(ends[1]);

    // Without a start, the number counts back from the end of the file.
    if (ends[0].empty() && !ends[1].empty() && last > 0U) {
        // With 1000 bytes, -200 gives 200 bytes from 800, and -5000 gives the whole file.
        const auto length = std::min(*last, size);
        return ByteRange{size - length, length};
    }
    // A suffix of zero ends here too, since it has no start.
    if (!first || !last || *first > *last || *first >= size) return std::nullopt;
    // An end beyond the file is cut back: 900-5000 of 1000 bytes gives 100 bytes from 900.
    return ByteRange{*first, std::min(*last, size - 1) - *first + 1};
}

}  // namespace qm::host
