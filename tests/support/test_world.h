#pragma once
// A headless world for scenario tests: step frames at 1/60 s and record what components see.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"

namespace cc::test {

struct TestWorld {
    explicit TestWorld(uint64_t seed = 1) : world(host, seed) {}
    // Runs n frames of 1/60 s of real time.
    void frames(int n);
    // Runs frames until `seconds` of game time have passed.
    void seconds(double s);

    HeadlessHost host;
    World world;
};

// Makes a fresh empty directory under the system temp folder; removed by the destructor.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
};

}  // namespace cc::test
