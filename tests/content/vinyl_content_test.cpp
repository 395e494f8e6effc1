// The thirty vinyls: the decal textures of both detail levels, how each flank sees its half of the
// texture (designs run from the nose back on both sides, numbers read on both sides), and the
// resource paths.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/vinyls/vinyl_content.h"
#include "content/vinyls/vinyl_designs.h"
#include "support/test_world.h"

namespace cc {
namespace {

// Reads a decal texture the way someone beside the car sees it, so the tests can compare the
// flanks texel by texel. The left flank is the upper half as stored, the right flank the lower
// half read from the bottom row up: in a texture 256 high, its y = 0 is row 255 and y = 127 is row
// 128. It keeps only a reference, so the texture must outlive it.
struct Decal {
    const Texture& t;
    // alpha of the flank as its viewer sees it: x from the viewer's left, y from the top, 0..half
    float left(int x, int y) const { return t.at(x, y)[3] / 255.0f; }
    float right(int x, int y) const { return t.at(x, t.height - 1 - y)[3] / 255.0f; }
    // brightness, for lettering painted on an opaque disc
    static float light(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 765.0f; }
    // On an opaque disc alpha is the same on and off the digits, so lettering has to be compared
    // by brightness.
    float leftLight(int x, int y) const { return light(t.at(x, y)); }
    float rightLight(int x, int y) const { return light(t.at(x, t.height - 1 - y)); }
};

bool lettered(const VinylDesign& d) { return d.number > 0; }

class EveryVinyl : public testing::TestWithParam<int> {
protected:
    // The vinyls must be registered before tex() looks up a path; each test gets a world of its
    // own.
    void SetUp() override { registerVinyls(tw.world); }
    std::shared_ptr<Texture> tex(const std::string& path) { return tw.world.resources().texture(path); }
    test::TestWorld tw;
};

TEST_P(EveryVinyl, TheRightFlankMirrorsTheLeftAndLetteringStaysReadable) {
    const VinylDesign& d = vinylDesign(GetParam());
    const auto t = tex("decals/decal" + std::to_string(GetParam()));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->width, 1024);
    ASSERT_EQ(t->height, 256);
    const Decal decal{*t};
    const int w = t->width, half = t->height / 2;
    double mirrored = 0, covered = 0;
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < w; ++x) {
            covered += decal.left(x, y);
            // Columns 448 to 575 of 1024 hold the number, which is not mirrored and would spoil
            // the sum. The window is centred, so w - 1 - x maps it onto itself.
            const bool letters = lettered(d) && x >= w * 7 / 16 && x < w * 9 / 16;
            // Each viewer sees the nose at opposite ends, so column 0 of the right flank is held
            // against column 1023 of the left.
            if (!letters) mirrored += std::abs(decal.right(x, y) - decal.left(w - 1 - x, y));
        }
    const double n = double(w) * half;
    EXPECT_LT(mirrored / n, 0.004) << "the right flank shows the design nose first, mirrored";
    EXPECT_GT(covered / n, 0.01) << "something to see";
    EXPECT_LT(covered / n, 0.75) << "a vinyl, not a repaint";
    if (lettered(d)) {
        // in the number's window the right flank reads like the left, not mirror-written
        double same = 0, flipped = 0;
        for (int y = 0; y < half; ++y)
            for (int x = w * 7 / 16; x < w * 9 / 16; ++x) {
                same += std::abs(decal.rightLight(x, y) - decal.leftLight(x, y));
                flipped += std::abs(decal.rightLight(x, y) - decal.leftLight(w - 1 - x, y));
            }
        // The limit is relative, so it needs a number that looks different in a mirror: a
        // symmetric one would bring flipped down to the level of same and fail.
        EXPECT_LT(same, flipped * 0.2) << "number " << d.number;
    }
}

TEST_P(EveryVinyl, TheRaceTextureIsTheSameDesignAtLowDetail) {
    const auto hi = tex("decals/decal" + std::to_string(GetParam()));
    const auto low = tex("decals/low/decal" + std::to_string(GetParam()));
    ASSERT_NE(low, nullptr);
    ASSERT_EQ(low->width, 256);
    ASSERT_EQ(low->height, 64);
    double diff = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            float mean = 0;
            // One low texel stands for a 4 by 4 block of the large texture; k walks it row by row,
            // so k = 6 is column 2, row 1.
            for (int k = 0; k < 16; ++k) mean += hi->at(x * 4 + k % 4, y * 4 + k / 4)[3] / 255.0f / 16;
            diff += std::abs(mean - low->at(x, y)[3] / 255.0f);
        }
    EXPECT_LT(diff / (256 * 64), 0.06);
}

// Range leaves out its end, hence the + 1. The design's name becomes part of the test's name, so
// it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Designs, EveryVinyl, testing::Range(1, kVinylCount + 1), [](const testing::TestParamInfo<int>& i) {
    return "vinyl" + std::to_string(i.param) + "_" + vinylDesign(i.param).name;
});

TEST(VinylDesigns, NoTwoLookAlike) {
    test::TestWorld tw;
    registerVinyls(tw.world);
    std::vector<std::shared_ptr<Texture>> t;
    for (int n = 1; n <= kVinylCount; ++n) t.push_back(tw.world.resources().texture("decals/low/decal" + std::to_string(n)));
    for (size_t a = 0; a < t.size(); ++a)
        for (size_t b = a + 1; b < t.size(); ++b) {
            double diff = 0;
            for (size_t i = 0; i < t[a]->pixels.size(); i += 4) {
                const float aa = t[a]->pixels[i + 3] / 255.0f, ab = t[b]->pixels[i + 3] / 255.0f;
                // Colour is weighted by alpha, so whatever colour a clear texel stores adds
                // nothing: only visible differences count.
                for (int c = 0; c < 3; ++c) diff += std::abs(t[a]->pixels[i + size_t(c)] * aa - t[b]->pixels[i + size_t(c)] * ab) / 255.0;
            }
            // The divisor counts all four bytes of a texel though three are summed, so the mean
            // can't exceed 0.75. Index a is vinyl a + 1.
            EXPECT_GT(diff / double(t[a]->pixels.size()), 0.004) << vinylDesign(int(a) + 1).name << " vs "
                                                                 << vinylDesign(int(b) + 1).name;
        }
}

TEST(VinylResources, PathsAndTheListPictures) {
    test::TestWorld tw;
    registerVinyls(tw.world);
    Resources& res = tw.world.resources();
    // 0 and 31 lie just outside the valid numbers, and decalx has no number at all.
    for (const char* unknown : {"decals/decal0", "decals/decal31", "decals/low/decal0", "decals/low/decal31", "decals/decalx"})
        EXPECT_EQ(res.texture(unknown), nullptr) << unknown;
    // Number 0 does exist among the thumbnails: it is the picture without a vinyl, the baseline
    // for the others.
    const auto bare = res.texture("decals/thumb/decal0");
    ASSERT_NE(bare, nullptr);
    for (int n = 1; n <= kVinylCount; ++n) {
        const auto thumb = res.texture("decals/thumb/decal" + std::to_string(n));
        ASSERT_NE(thumb, nullptr);
        EXPECT_NE(thumb->pixels, bare->pixels) << "vinyl " << n << " shows on its picture";
    }
    EXPECT_NE(res.sprite("decals/thumb/decal12"), nullptr);
    EXPECT_EQ(res.texture("decals/none")->pixels[3], 0) << "the bare decal object is clear";
}

TEST(SideDecalMesh, EachFlankMapsItsHalfNoseFirst) {
    const auto m = buildSideDecalMesh(6, 1, 3, 8, -8);
    ASSERT_EQ(m->vertexCount(), 12u);
    for (size_t i = 0; i < m->vertexCount(); ++i) {
        const Vec3 p = m->positions[i];
        const Vec2 uv = m->uvs[i];
        // Signs and midpoints tell the corners apart: y = 2 lies halfway between the heights 1 and
        // 3, z = 0 between the ends 8 and -8.
        const bool leftFlank = p.x < 0, nose = p.z > 0, top = p.y > 2;
        EXPECT_EQ(m->normals[i].x < 0, leftFlank) << "faces outward";
        // the left flank reads the upper half with the nose at u = 0; the right flank the lower half
        // upside down, with the nose at u = 1
        EXPECT_EQ(uv.x, leftFlank ? (nose ? 0.0f : 1.0f) : (nose ? 1.0f : 0.0f));
        // v runs against the rows, with v = 1 at row 0, and both flanks have their lower edge at
        // 0.5, the middle of the texture. The right flank's top nose corner is therefore (1, 0).
        EXPECT_EQ(uv.y, leftFlank ? (top ? 1.0f : 0.5f) : (top ? 0.0f : 0.5f));
    }
}

}  // namespace
}  // namespace cc
