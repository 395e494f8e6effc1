// The whole game binary rendering the sandbox offscreen and writing its last frame.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <filesystem>

#include "platform/sdl/png_image.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(Screenshot, SandboxFrameIsWrittenAsPng) {
    test::TempDir dir;
    const std::string out = dir.path + "/sandbox.png";
    const auto r = test::runProcess(test::gameBinary(),
                                    {"--scene", "sandbox", "--frames", "20", "--size", "320x180", "--screenshot", out,
                                     "--data-dir", dir.path},
                                    {"SDL_VIDEODRIVER=offscreen", "LP_NUM_THREADS=2", "MESA_SHADER_CACHE_DISABLE=true"});
    if (r.exitCode == 1 && r.err.find("window") != std::string::npos) CC_MISSING("gl", r.err);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(readPng(out, w, h, px));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    auto at = [&](int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; };
    const uint8_t* sky = at(w / 2, 4);
    EXPECT_GT(sky[2], sky[0]) << "blue sky at the top";
    EXPECT_GT(sky[2], 150);
    const uint8_t* road = at(w / 4, h - 6);
    EXPECT_LT(int(road[0]) + road[1] + road[2], 3 * 120) << "dark asphalt at the bottom";
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
}

TEST(Screenshot, UnwritablePathFailsWithACode) {
    const auto r = test::runProcess(test::gameBinary(),
                                    {"--scene", "sandbox", "--frames", "2", "--size", "160x120", "--screenshot",
                                     "/nonexistent-dir/x.png", "--data-dir", test::TempDir().path},
                                    {"SDL_VIDEODRIVER=offscreen", "MESA_SHADER_CACHE_DISABLE=true"});
    if (r.exitCode == 1 && r.err.find("window") != std::string::npos && r.err.find("screenshot") == std::string::npos)
        CC_MISSING("gl", r.err);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("screenshot"), std::string::npos);
}

}  // namespace
}  // namespace cc
