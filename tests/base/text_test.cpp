/*
 * Checks text helpers on multi-byte characters and broken UTF-8, and the base64 and percent
 * encodings in both directions.
 */
#include "base/text.h"

#include "base/encoding.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

TEST(Text, WorksOnCharactersNotBytes) {
    EXPECT_EQ(trim("\u00A0 žluť\u2003\r\n"), "žluť");
    EXPECT_EQ(to_upper("žluť ß"), "ŽLUŤ SS");
    EXPECT_EQ(first_chars("žluť", 3), "žlu");
    // The literal is split because "\xFFb" would read as one hex escape. The closing 0xC5 starts a
    // character that never ends.
    EXPECT_EQ(lossy_utf8("a\xFF"
                         "b\xC5"),
              "a\uFFFDb\uFFFD");
    EXPECT_EQ(trim("\x80\x80"), "\x80\x80");
    // C2 85 and C2 9F encode the controls U+0085 and U+009F; the space isn't matched and stays.
    EXPECT_EQ(
        trim_if("\xC2\x85\x01ž \xC2\x9F", [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); }),
        "ž ");
    EXPECT_THAT(split_lines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
}

TEST(Text, JoinsTheFirstPiecesAndMarksTheRest) {
    const std::vector<std::string> pieces{"a", "b", "c"};
    EXPECT_EQ(join_first(pieces, 3, ", "), "a, b, c");
    EXPECT_EQ(join_first(pieces, 2, ", "), "a, b, …");
    EXPECT_EQ(join_first({}, 2, ", "), "");
}

TEST(Encoding, Base64SurvivesEveryLengthAndRefusesJunk) {
    // Lengths 0 to 5 meet each amount of padding twice.
    for (std::string bytes; bytes.size() < 6; bytes += '\xFB') {
        EXPECT_EQ(from_base64(to_base64(bytes)), bytes);
        EXPECT_EQ(from_base64(to_base64_url(bytes)), bytes);
    }
    EXPECT_EQ(to_base64("\xFB\xFF"), "+/8=");
    EXPECT_EQ(to_base64_url("\xFB\xFF"), "-_8");
    for (const auto* junk : {"a", "ab=c", "a bc", "===="}) EXPECT_FALSE(from_base64(junk)) << junk;
}

TEST(Encoding, PercentEscapes) {
    EXPECT_EQ(percent_encode("a/ž ~"), "a%2F%C5%BE%20~");
    // Broken escapes and "+" are left as they are.
    EXPECT_EQ(percent_decode("a%2F%c5%be+%zz%4"), "a/ž+%zz%4");
}

}  // namespace
}  // namespace qm::test
