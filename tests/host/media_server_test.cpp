/*
 * Checks how requested_range turns an HTTP Range header and a file size into an offset and a
 * length, or into nothing.
 */
#include "host/media_server.h"

#include <gtest/gtest.h>

namespace qm::host {
namespace {

TEST(MediaServer, ARangeIsCutToTheFileOrRefused) {
    EXPECT_EQ(requested_range("bytes=0-", 10), (ByteRange{0, 10}));
    EXPECT_EQ(requested_range("bytes=9-9", 10), (ByteRange{9, 1}));
    // The end is cut to byte 9, leaving 6 bytes; adding one to it first would overflow 64 bits.
    EXPECT_EQ(requested_range("bytes=4-18446744073709551615", 10), (ByteRange{4, 6}));
    EXPECT_EQ(requested_range("bytes=-3", 10), (ByteRange{7, 3}));
    EXPECT_EQ(requested_range("bytes=-30", 10), (ByteRange{0, 10}));

    for (const auto* header :
         {"bytes=10-", "bytes=5-4", "bytes=-0", "bytes=-", "bytes=a-b", "bytes=0-1,3-4"}) {
        EXPECT_EQ(requested_range(header, 10), std::nullopt) << header;
    }
    EXPECT_EQ(requested_range("bytes=0-", 0), std::nullopt);
}

}  // namespace
}  // namespace qm::host
