// Which interface quads, or parts of them, may skip their texture: only those every sample of
// which would read one colour. A cut quad's pieces cover it exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/texture.h"
#include "platform/sdl/flat_texels.h"
#include "platform/sdl/texture_levels.h"

namespace cc {
namespace {

// 16 × 16: a one-texel red rim around a white middle whose centre texel (8, 8) is grey.
Texture framedTexture(bool mipmaps = false) {
    Texture t("frame", 16, 16);
    t.repeat = false;
    t.mipmaps = mipmaps;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = t.at(x, y);
            const bool rim = x == 0 || y == 0 || x == 15 || y == 15;
            p[0] = 255;
            p[1] = p[2] = rim ? 0 : (x == 8 && y == 8 ? 128 : 255);
            p[3] = 255;
        }
    return t;
}

struct Case {
    std::string name;
    Vec4 uv;           // u0, v0, u1, v1
    float pixels;      // drawn this many pixels wide and high
    bool mipmaps;
    bool flat;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FlatTexelsCases : public testing::TestWithParam<Case> {};

TEST_P(FlatTexelsCases, AnswersAsASampleWouldRead) {
    const Case& c = GetParam();
    Texture t = framedTexture(c.mipmaps);
    FlatTexels flat;
    uint8_t rgba[4] = {};
    EXPECT_EQ(flat.find(t, c.uv, c.pixels, c.pixels, rgba), c.flat);
    if (c.flat) {
        EXPECT_EQ(rgba[1], 255) << "the white of the middle";
    }
    // Asked again (now from what it keeps), the answer stays.
    EXPECT_EQ(flat.find(t, c.uv, c.pixels, c.pixels, rgba), c.flat);
}

// Texel x spans u in [x/16, (x+1)/16); a bilinear sample at u also weighs the texel half a texel
// away, so a rectangle must keep more than half a texel clear of the rim and of the grey centre.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, FlatTexelsCases,
    testing::Values(Case{"InsideTheWhite", {2.0f / 16, 2.0f / 16, 6.0f / 16, 6.0f / 16}, 64, false, true},
                    Case{"OneTexelAtItsCentre", {4.5f / 16, 4.5f / 16, 4.5f / 16, 4.5f / 16}, 64, false, true},
                    Case{"ReachingTheRim", {0.5f / 16, 2.0f / 16, 6.0f / 16, 6.0f / 16}, 64, false, false},
                    Case{"WithinHalfATexelOfTheRim", {1.2f / 16, 2.0f / 16, 6.0f / 16, 6.0f / 16}, 64, false, false},
                    Case{"OverTheGreyCentre", {6.0f / 16, 6.0f / 16, 10.0f / 16, 10.0f / 16}, 64, false, false},
                    Case{"MipmappedDrawnLargerThanItsTexels", {2.0f / 16, 2.0f / 16, 6.0f / 16, 6.0f / 16}, 64, true, true},
                    Case{"MipmappedDrawnSmallerReadsSmallerLevels", {2.0f / 16, 2.0f / 16, 6.0f / 16, 6.0f / 16}, 2, true, false},
                    Case{"TheWholeImage", {0, 0, 1, 1}, 64, false, false}),
    [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST(FlatTexels, ARepeatingTextureThatWouldWrapIsNotFlat) {
    Texture t("white", 8, 8);  // all white
    t.mipmaps = false;
    t.repeat = true;
    FlatTexels flat;
    uint8_t rgba[4];
    EXPECT_TRUE(flat.find(t, {0.25f, 0.25f, 0.75f, 0.75f}, 64, 64, rgba));
    EXPECT_FALSE(flat.find(t, {0.0f, 0.25f, 0.75f, 0.75f}, 64, 64, rgba)) << "its left edge samples the right";
}

TEST(FlatTexels, NewPixelsOfANewVersionAreLookedAtAgain) {
    Texture t = framedTexture();
    FlatTexels flat;
    uint8_t rgba[4];
    const Vec4 uv{2.0f / 16, 2.0f / 16, 6.0f / 16, 6.0f / 16};
    ASSERT_TRUE(flat.find(t, uv, 64, 64, rgba));
    t.at(3, 3)[0] = 0;
    ++t.version;
    EXPECT_FALSE(flat.find(t, uv, 64, 64, rgba));
}

// 48 × 48, a glass button: a rounded plate (radius 15) of alpha 230 with a two-texel opaque rim,
// anti-aliased over a texel, clear outside; its 9-slice border is 17 texels.
Texture buttonTexture(bool mipmaps) {
    Texture t("button", 48, 48);
    t.repeat = false;
    t.mipmaps = mipmaps;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const float qx = std::max(std::abs(float(x) + 0.5f - 24) - 7, 0.0f);
            const float qy = std::max(std::abs(float(y) + 0.5f - 24) - 7, 0.0f);
            const float d = std::hypot(qx, qy) - 15;  // < 0 inside the plate
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f), rim = std::clamp(d + 2.5f, 0.0f, 1.0f);
            uint8_t* p = t.at(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(cover * (230 + 25 * rim)));
        }
    return t;
}

struct SplitCase {
    std::string name;
    Vec4 uv;
    Vec2 pixels;      // drawn this size, upright
    bool mipmaps;
    int levels;       // mip levels a sample may read at that size
    float mostTextured;  // share of the quad left textured at most
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, PiecesCoverTheQuadOnceAndFlatOnesShowWhatASampleReads) {
    const SplitCase& c = GetParam();
    const Texture t = buttonTexture(c.mipmaps);
    const std::vector<Texture> levels = test::levelsOf(t);
    const Vec2 corners[4] = {{10, 20}, {10 + c.pixels.x, 20}, {10 + c.pixels.x, 20 + c.pixels.y}, {10, 20 + c.pixels.y}};
    FlatTexels flat;
    const std::span<const TexelPiece> pieces = flat.split(t, c.uv, corners);
    ASSERT_FALSE(pieces.empty());
    // Every point of the quad lies in exactly one piece (points off the grid of texel lines).
    constexpr int n = 97;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float s = (float(i) + 0.31f) / n, tt = (float(j) + 0.67f) / n;
            int in = 0;
            for (const TexelPiece& p : pieces) in += s >= p.s0 && s < p.s1 && tt >= p.t0 && tt < p.t1;
            ASSERT_EQ(in, 1) << "at s " << s << ", t " << tt;
        }
    double area = 0, textured = 0;
    for (const TexelPiece& p : pieces) {
        const double a = double(p.s1 - p.s0) * double(p.t1 - p.t0);
        area += a;
        if (!p.flat) {
            textured += a;
            continue;
        }
        // Samples all over the flat piece, at every level a sample may read, show its colour.
        for (int lj = 0; lj <= 8; ++lj)
            for (int li = 0; li <= 8; ++li) {
                const float s = p.s0 + (p.s1 - p.s0) * float(li) / 8, tt = p.t0 + (p.t1 - p.t0) * float(lj) / 8;
                const float u = c.uv.x + (c.uv.z - c.uv.x) * s, v = c.uv.w + (c.uv.y - c.uv.w) * tt;
                for (int level = 0; level < c.levels; ++level)
                    for (int ch = 0; ch < 4; ++ch)
                        ASSERT_NEAR(test::sample(levels[size_t(level)], u, v, ch), p.rgba[ch], 0.01)
                            << "level " << level << " channel " << ch << " at s " << s << ", t " << tt;
            }
    }
    EXPECT_NEAR(area, 1.0, 1e-5) << "no overlaps";
    EXPECT_LE(textured, c.mostTextured) << "the flat parts are found";
}

constexpr float kB = 17.0f / 48;  // the border in uv
INSTANTIATE_TEST_SUITE_P(
    Slices, SplitCases,
    testing::Values(SplitCase{"LeftEdgeDrawnLong", {0, kB, kB, 1 - kB}, {12, 90}, false, 1, 0.45f},
                    SplitCase{"TopEdgeFlipped", {1 - kB, 0, kB, kB}, {90, 12}, false, 1, 0.45f},
                    SplitCase{"CornerDrawnLarge", {0, 0, kB, kB}, {60, 60}, false, 1, 0.5f},
                    SplitCase{"CornerDrawnSmallerMipmapped", {0, 0, kB, kB}, {12, 12}, true, 2, 1.0f},
                    SplitCase{"EdgeDrawnSmallerMipmapped", {0, kB, kB, 1 - kB}, {12, 200}, true, 2, 0.6f},
                    SplitCase{"ALineOfTexelsDrawnWide", {0, 0.5f, 0.5f, 0.5f}, {40, 80}, false, 1, 0.3f},
                    SplitCase{"TheWholeButton", {0, 0, 1, 1}, {200, 200}, false, 1, 0.5f}),
    [](const testing::TestParamInfo<SplitCase>& i) { return i.param.name; });

TEST(FlatTexels, APictureWithNoFlatPartIsDrawnWhole) {
    Texture t("noise", 32, 32);
    t.mipmaps = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) t.at(x, y)[0] = uint8_t((x * 37 + y * 91) % 251);
    const Vec2 corners[4] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
    FlatTexels flat;
    const std::span<const TexelPiece> pieces = flat.split(t, {0, 0, 1, 1}, corners);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(pieces[0].flat);
    EXPECT_EQ(pieces[0].s0, 0);
    EXPECT_EQ(pieces[0].s1, 1);
}

}  // namespace
}  // namespace cc
