#include <cstdlib>
#include <new>

#include "base/hand_made_zip.h"
#include "base/zip_entry_reader.h"
#include "support/fixtures.h"

namespace {

// Every block of this program comes from here, so that a test can see the largest that a thread asked for.
thread_local bool watching_blocks = false;
thread_local std::size_t largest_block = 0;

void* new_block(std::size_t size) noexcept {
    if (watching_blocks) largest_block = std::max(largest_block, size);
    return std::malloc(size == 0 ? 1 : size);
}

void* new_block_or_throw(std::size_t size) {
    if (auto* block = new_block(size)) return block;
    throw std::bad_alloc{};
}

}  // namespace

void* operator new(std::size_t size) {
    return new_block_or_throw(size);
}
void* operator new[](std::size_t size) {
    return new_block_or_throw(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return new_block(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return new_block(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

namespace qm {
namespace {

using namespace test;

/// The largest block that this thread asks for while the object lives.
class LargestBlock {
public:
    LargestBlock() {
        largest_block = 0;
        watching_blocks = true;
    }
    LargestBlock(const LargestBlock&) = delete;
    LargestBlock& operator=(const LargestBlock&) = delete;
    ~LargestBlock() { watching_blocks = false; }

    std::size_t size() const { return largest_block; }
};

using ZipEntries = LauncherTest;

TEST_F(ZipEntries, HoldNoMoreCompressedBytesThanTheLimit) {
    // Two bytes that take eight megabytes to say.
    const auto archive = scratch("padded.zip");
    write_file(archive, archive_of({{"a.json", "{}", 0, "", false, padded_deflate("{}", (8 << 20) / 5)}}));
    constexpr std::size_t limit = 1 << 20;
    const ZipEntryReader reader{archive};
    const LargestBlock largest;
    EXPECT_EQ(outcome([&] { return reader.read("a.json", limit); }), "read {}");
    EXPECT_LE(largest.size(), limit);
}

}  // namespace
}  // namespace qm
