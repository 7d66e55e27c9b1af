#include "content/packs/share_code.h"

#define ZLIB_CONST
#include <zlib.h>

#include "base/encoding.h"
#include "base/guarded.h"
#include "base/text.h"
#include "content/packs/shared_pack.h"
#include "core/language.h"

namespace qm::content {
namespace {

constexpr std::string_view code_prefix = "QUELMAR1:";
/// Room for some 100,000 mods. Without a bound, a short code could ask for gigabytes.
constexpr std::size_t largest_pack = 4 << 20;
/// A negative window size is zlib's way to ask for a stream without header and trailer.
constexpr int raw_stream = -MAX_WBITS;
constexpr int usual_memory_level = 8;

/// Runs zlib's `step` once over all of `input`, cuts `output` to what it wrote and answers its status.
int run_stream(z_stream& stream, int (*step)(z_streamp, int), std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int status = step(&stream, Z_FINISH);
    output.resize(stream.total_out);
    return status;
}

std::string deflated(std::string_view text) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, raw_stream, usual_memory_level, Z_DEFAULT_STRATEGY);
    const Finally release{[&] { deflateEnd(&stream); }};
    std::string bytes(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    if (run_stream(stream, deflate, text, bytes) != Z_STREAM_END) fail("deflate failed");
    return bytes;
}

std::string inflated(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, raw_stream);
    const Finally release{[&] { inflateEnd(&stream); }};
    std::string text(largest_pack, '\0');
    const int status = run_stream(stream, inflate, bytes, text);
    if (status == Z_STREAM_END) return text;
    if (status != Z_BUF_ERROR) fail("corrupt deflate stream");
    if (stream.avail_out == 0) throw ErrorChain{tr("Kód je příliš velký", "The code is too large")};
    fail("incomplete deflate stream");
}

}  // namespace

std::string encode_share_code(const Json& pack) {
    return std::string{code_prefix} + to_base64_url(deflated(compact_json(pack)));
}

Json decode_share_code(std::string_view code) {
    code = trim(code);
    if (!code.starts_with(code_prefix))
        throw ErrorChain{tr("Tohle není Quelmar kód", "That isn't a Quelmar code")};
    const auto encoded = trim(code.substr(code_prefix.size()));
    const auto bytes = from_base64(encoded);
    // Only the one spelling that we write: no padding, no other alphabet, no stray bits.
    if (!bytes || to_base64_url(*bytes) != encoded)
        throw ErrorChain{tr("Kód je poškozený", "The code is corrupted")};
    const auto text = inflated(*bytes);
    if (!is_utf8(text)) fail("stream did not contain valid UTF-8");
    return parse_json(text);
}

std::string share_code(const InstanceId& instance) {
    return encode_share_code(share_manifest(instances::load_instance(instance)));
}

Instance import_code(const std::string& code) {
    return install_shared_pack(decode_share_code(code));
}

}  // namespace qm::content
