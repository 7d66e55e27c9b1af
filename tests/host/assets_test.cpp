#include "host/assets.h"

#include <array>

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
    EXPECT_EQ(test::error_of([] { serve_asset(std::span{assets}.first(2), "/x"); }), "asset not found: /x");
    EXPECT_EQ(test::error_of([] { serve_asset(assets, "/cut.css"); }), "asset is damaged: /cut.css");
}

}  // namespace
}  // namespace qm::host
