/*
 * Checks two things the clips feature makes in memory, the tray icon's pixels and the bytes of its
 * chime, against fixed values.
 */
#include "clips/chime.h"
#include "clips/tray.h"
#include "support/fixtures.h"

namespace qm::clips {
namespace {

TEST(TrayTest, TheIconIsADotInARing) {
    const auto icon = draw_tray_dot(RecorderState::Recording);
    // A row is 32 pixels of 4 bytes, so pixel (15, 8) starts at 8 * 128 + 60 = 1084.
    const auto pixel = [&](int x, int y) {
        return std::vector<int>(&icon.at(y * 128 + x * 4), &icon.at(y * 128 + x * 4) + 4);
    };
    EXPECT_THAT(pixel(16, 16), test::ElementsAre(235, 38, 52, 255));
    EXPECT_THAT(pixel(15, 8), test::ElementsAre(235, 38, 52, 174));
    EXPECT_THAT(pixel(15, 7), test::ElementsAre(235, 235, 240, 0));
    EXPECT_THAT(pixel(15, 1), test::ElementsAre(235, 235, 240, 191));
    EXPECT_EQ(pixel(31, 31).back(), 0);
}

TEST(ChimeTest, IsAWholeWaveFile) {
    using namespace std::string_literals;
    EXPECT_EQ(clip_chime_wav().size(), 19006U);
    // The sizes are stored low byte first: 0x4A36 is 19006 - 8, and 0x4A12 is 19006 less the
    // 44-byte header. The s suffix keeps the zero bytes inside the text.
    EXPECT_EQ(
        clip_chime_wav().substr(0, 44),
        "RIFF\x36\x4A\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\x12\x4A\0\0"s);
}

}  // namespace
}  // namespace qm::clips
