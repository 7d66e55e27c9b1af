/*
 * Checks that serve_asset finds an asset by its path in a table of Brotli streams, falls back to
 * the launcher page, and fails on a damaged table. The first tests use a small table made here.
 * The last one goes through the program's embedded assets and compares script_hashes with hashes
 * worked out on the spot.
 */
#include "host/assets.h"

#include <algorithm>
#include <array>

#include "base/digest.h"
#include "base/encoding.h"
#include "support/fixtures.h"

namespace qm::host {
namespace {

using namespace std::string_view_literals;

// Brotli streams that hold their text uncompressed.
constexpr std::array assets{
    EmbeddedAsset{"/assets/main.js", "\x8b\x02\x80script\x03"sv},
    EmbeddedAsset{"/overlay.html", "\x0b\x03\x80overlay\x03"sv},
    EmbeddedAsset{"/cut.css", "\x0b\x03\x80ove"sv},
    EmbeddedAsset{"/index.html", "\x8b\x03\x80launcher\x03"sv},
};

TEST(Assets, APathFindsItsFileOrElseTheLauncherPage) {
    // A query or fragment is cut off, a backslash counts as a slash, and the .html ending may be
    // left out.
    const std::map<std::string_view, std::string_view> bodies{
        {"", "launcher"},
        {"/", "launcher"},
        {"index.html?window=logs", "launcher"},
        {"/assets/missing.js", "launcher"},
        {"/overlay", "overlay"},
        {"/overlay.html#top", "overlay"},
        {"/assets\\main.js", "script"},
    };
    for (const auto& [path, body] : bodies) EXPECT_EQ(serve_asset(assets, path).body, body) << path;

    EXPECT_EQ(serve_asset(assets, "/assets/main.js").content_type, "text/javascript");
    EXPECT_EQ(serve_asset(assets, "/assets/missing.js").content_type, "text/html");
}

TEST(Assets, ADamagedTableIsAnError) {
    // The first two entries don't include /index.html, so the fallback itself is missing.
    EXPECT_EQ(test::error_of([] { serve_asset(std::span{assets}.first(2), "/x"); }), "asset not found: /x");
    EXPECT_EQ(test::error_of([] { serve_asset(assets, "/cut.css"); }), "asset is damaged: /cut.css");
}

TEST(Assets, EveryScriptOfThePagesHasItsHashAndNothingElseHasOne) {
    std::vector<std::string> hashes;
    for (const auto& asset : embedded_assets()) {
        if (!asset.path.ends_with(".js")) continue;
        const auto script = serve_asset(embedded_assets(), asset.path).body;
        hashes.push_back("'sha256-" + to_base64(raw_digest(Hash::Sha256, script)) + "'");
    }
    // script_hashes must come in sorted order, whatever the order of the table.
    std::ranges::sort(hashes);
    ASSERT_FALSE(hashes.empty());
    EXPECT_THAT(script_hashes(), testing::ElementsAreArray(hashes));
    // 8 characters of prefix, 44 of Base64 for 32 bytes, and the closing quote make 53.
    for (const auto hash : script_hashes()) EXPECT_EQ(hash.size(), 53) << hash;
}

}  // namespace
}  // namespace qm::host
