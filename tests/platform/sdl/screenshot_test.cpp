// The whole game binary rendering the sandbox offscreen and writing its last frame.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/png_image.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(Screenshot, SandboxFrameIsWrittenAsPng) {
    test::TempDir dir;
    const std::string out = dir.path + "/sandbox.png";
    // The game runs as a separate process, so the test sees it through its exit code, its error
    // text and the files it leaves. One temporary folder serves as both the picture's destination
    // and the data folder.
    const auto r = test::runProcess(test::gameBinary(),
                                    {"--scene", "sandbox", "--frames", "20", "--size", "320x180", "--screenshot", out,
                                     "--data-dir", dir.path},
                                    {"SDL_VIDEODRIVER=offscreen", "LP_NUM_THREADS=2", "MESA_SHADER_CACHE_DISABLE=true"});
    // Exit code 1 with "window" in the error text is taken as a machine that cannot open a GL
    // window. Other failures fall through to the assertion below.
    if (r.exitCode == 1 && r.err.find("window") != std::string::npos) CC_MISSING("gl", r.err);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(readPng(out, w, h, px));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    // Pixels are four bytes each, in rows from the top. In a 320-wide picture at(160, 4) starts at
    // byte (4 * 320 + 160) * 4 = 5760.
    auto at = [&](int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; };
    const uint8_t* sky = at(w / 2, 4);
    EXPECT_GT(sky[2], sky[0]) << "blue sky at the top";
    EXPECT_GT(sky[2], 150);
    const uint8_t* road = at(w / 4, h - 6);
    EXPECT_LT(int(road[0]) + road[1] + road[2], 3 * 120) << "dark asphalt at the bottom";
    // The finished "sandbox.png" has no trailing dot, so it doesn't match this prefix. Other files
    // may lie here because the game also uses the folder for data, which is why names are checked
    // instead of a file count.
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_FALSE(e.path().filename().string().starts_with("sandbox.png.")) << "left behind: " << e.path();
}

TEST(Screenshot, UnwritablePathFailsWithACode) {
    const auto r = test::runProcess(test::gameBinary(),
                                    {"--scene", "sandbox", "--frames", "2", "--size", "160x120", "--screenshot",
                                     "/nonexistent-dir/x.png", "--data-dir", test::TempDir().path},
                                    {"SDL_VIDEODRIVER=offscreen", "MESA_SHADER_CACHE_DISABLE=true"});
    // Error text that mentions the screenshot is never excused as a missing window, so the failure
    // under test can't be skipped by accident.
    if (r.exitCode == 1 && r.err.find("window") != std::string::npos && r.err.find("screenshot") == std::string::npos)
        CC_MISSING("gl", r.err);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("screenshot"), std::string::npos);
}

std::vector<uint8_t> solid(int w, int h, uint8_t r) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 255);
    // Only the first channel changes; the other three stay 255, so solid(4, 3, 200) is 48 bytes of
    // repeated 200, 255, 255, 255.
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r;
    return px;
}

// A file at the name an older writer used for its temporary (another game's, or a folder) neither
// stops the picture nor is touched by it.
TEST(PngFile, AnotherWritersTemporaryIsLeftAlone) {
    test::TempDir dir;
    const std::string out = dir.path + "/shot.png";
    std::filesystem::create_directory(out + ".tmp");
    { std::ofstream(out + ".tmp-1-0") << "another writer's"; }
    ASSERT_TRUE(writePng(out, 4, 3, solid(4, 3, 200)));
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(readPng(out, w, h, px));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(px[0], 200);
    EXPECT_TRUE(std::filesystem::is_directory(out + ".tmp"));
    std::ifstream other(out + ".tmp-1-0");
    std::string text;
    std::getline(other, text);
    EXPECT_EQ(text, "another writer's");
}

// Writers of the same picture at the same time each write a file of their own; the picture is
// always one whole image, and no temporary is left.
TEST(PngFile, WritersAtTheSameTimeNeverMix) {
    test::TempDir dir;
    const std::string out = dir.path + "/shot.png";
    constexpr int kWriters = 4;
    std::vector<std::thread> writers;
    // Each thread writes its own bool in a plain array. A std::vector<bool> packs its elements
    // into shared bits, and these writes would then race.
    bool ok[kWriters] = {};
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
            ok[i] = true;
            // writePng stands before the && so that it still runs after an earlier failure, while
            // ok[i] stays false once one write has failed. The writers' first channels are 0, 40,
            // 80 and 120.
            for (int n = 0; n < 10; ++n) ok[i] = writePng(out, 64, 64, solid(64, 64, uint8_t(40 * i))) && ok[i];
        });
    for (auto& t : writers) t.join();
    for (int i = 0; i < kWriters; ++i) EXPECT_TRUE(ok[i]) << "writer " << i;
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(readPng(out, w, h, px));
    ASSERT_EQ(px.size(), 64u * 64u * 4u);
    // Which writer finishes last is not fixed, so pixels are compared with the first one, not with
    // a known colour. The first channel is enough, as it alone differs between writers.
    for (size_t i = 0; i < px.size(); i += 4) ASSERT_EQ(px[i], px[0]) << "pixels of two writers at " << i / 4;
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path)) ++files;
    EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace cc
