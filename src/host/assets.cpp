/*
 * Finds an embedded asset for a request path and unpacks it with Brotli. Several spellings of the
 * path are tried in turn, and the first hit is served with the content type of the asset found.
 */
#include "host/assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

#include "base/error.h"
#include "base/text.h"
#include "host/content_types.h"

namespace qm::host {
namespace {

// Drops empty parts, so "//a//b/" becomes "/a/b" and an empty path becomes "/".
std::string asset_key(std::string_view path) {
    auto parts = split(path, "/\\");
    std::erase(parts, "");
    return "/" + join(parts, "/");
}

std::string decompress(const EmbeddedAsset& asset) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder{
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance};
    const auto* input = reinterpret_cast<const std::uint8_t*>(asset.data.data());
    auto input_left = asset.data.size();

    std::string body;
    auto result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        // Zero output space makes the decoder keep its output, which is then taken from it and
        // copied before the next call.
        std::size_t size = 0;
        result = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &size, nullptr, nullptr);
        const auto* output = BrotliDecoderTakeOutput(decoder.get(), &size);
        body.append(reinterpret_cast<const char*>(output), size);
    }
    // All input was given at once, so a call for more means that the data is cut short.
    if (result != BROTLI_DECODER_RESULT_SUCCESS) fail("asset is damaged: {}", asset.path);
    return body;
}

}  // namespace

ServedAsset serve_asset(std::span<const EmbeddedAsset> assets, std::string_view request_path) {
    const std::string path{request_path.substr(0, request_path.find_first_of("?#"))};
    // For "/" the third candidate gives "/index.html". The last one answers unknown paths with the
    // start page, so the failure below needs a table without it.
    for (const auto& candidate : {path, path + ".html", path + "/index.html", std::string{"index.html"}}) {
        const auto asset = std::ranges::find(assets, asset_key(candidate), &EmbeddedAsset::path);
        if (asset != assets.end()) return {content_type_of(to_path(asset->path)), decompress(*asset)};
    }
    fail("asset not found: {}", path);
}

}  // namespace qm::host
