// Freed heap memory goes back to the system when asked, even when a block still in use sits after
// it (so the heap's end cannot simply be cut off).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/engine/heap.h"

namespace cc {
namespace {

#if defined(__GLIBC__)
TEST(Heap, GlibcHeapsAreReturned) { EXPECT_TRUE(canReturnFreedHeap()) << "the heap's code must see it is glibc's"; }
#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
double residentMB() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    const bool ok = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
    std::fclose(f);
    return ok ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

TEST(Heap, FreedBlocksGoBackToTheSystem) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 24000; ++i) {
        blocks.emplace_back(new char[1000]);
        for (int k = 0; k < 1000; k += 64) blocks.back()[k] = char(i + k);  // touched: resident
    }
    auto last = std::move(blocks.back());  // still in use after the rest
    blocks.clear();
    const double before = residentMB();
    returnFreedHeap();
    const double after = residentMB();
    EXPECT_GT(before - after, 12.0) << "of about 24 MB freed, " << before << " -> " << after << " MB";
    EXPECT_EQ(last[0], char(23999));
}
#endif

}  // namespace
}  // namespace cc
