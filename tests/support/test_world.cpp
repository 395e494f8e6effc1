/*
 * Steps a headless world in frames of fixed length and makes temp folders with random names.
 */
#include "support/test_world.h"

#include <filesystem>
#include <random>

namespace cc::test {

void TestWorld::frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(HeadlessHost::kFrameSeconds);
}

void TestWorld::seconds(double s) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // extra frame.
    const double end = world.time().time + s - 1e-9;
    while (world.time().time < end) world.frame(HeadlessHost::kFrameSeconds);
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("closecall-test-" + std::to_string(rd()) + std::to_string(rd()));
        // False means the name is taken, so another is drawn.
        if (std::filesystem::create_directory(p)) {
            path = p.string();
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace cc::test
