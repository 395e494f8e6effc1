// Which interface quads may skip their texture: only those every bilinear sample of which would
// read one colour.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/texture.h"
#include "platform/sdl/flat_texels.h"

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

}  // namespace
}  // namespace cc
