// The content toolkit's texture painter: anti-aliased shapes, gradients, tiling noise, icons, sprites.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include "content/toolkit/icon_painter.h"
#include "content/toolkit/text_painter.h"
#include "platform/text/font.h"
#include "content/toolkit/texture_painter.h"

namespace cc {
namespace {

TEST(TexturePainter, ShapesCoverTheirAreaWithSoftEdges) {
    TexturePainter p(64, 64);
    p.circle({32, 32}, 10.3f, Color(1, 0, 0));
    EXPECT_EQ(p.pixel(32, 32), Color(1, 0, 0));
    EXPECT_EQ(p.pixel(5, 5).a, 0);
    EXPECT_EQ(p.pixel(41, 32).a, 1);                 // its centre lies 0.8 inside the rim
    // The pixel's centre (42.5, 32.5) is 10.51 from (32, 32); a ramp one pixel wide, centred on
    // the rim, gives 0.5 - 0.21 = 0.29.
    EXPECT_NEAR(p.pixel(42, 32).a, 0.29f, 0.01f);   // 0.21 outside: partly covered

    TexturePainter r(40, 40);
    r.roundedRect(0, 0, 40, 40, 12, Color::white());
    EXPECT_EQ(r.pixel(20, 20).a, 1);
    // The corner's arc is centred on (12, 12), and this pixel's centre lies 16.3 from it, well
    // past the radius of 12.
    EXPECT_EQ(r.pixel(0, 0).a, 0) << "corners are cut round";
    EXPECT_EQ(r.pixel(20, 0).a, 1);
}

TEST(TexturePainter, OverCompositingAndGradients) {
    TexturePainter p(10, 1, Color(0, 0, 1, 1));
    // Half red over opaque blue: each colour keeps 0.5, and alpha is 0.5 + 0.5 * 1 = 1.
    p.blend(0, 0, Color(1, 0, 0, 0.5f));
    const Color c = p.pixel(0, 0);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(c.a, 1);
    p.linearGradient({0, 0}, {10, 0}, Color::black(), Color::white());
    // Taken at pixel centres, a ramp over 10 pixels is 0.05 at x = 0 and 0.95 at x = 9.
    EXPECT_LT(p.pixel(0, 0).r, 0.1f);
    EXPECT_GT(p.pixel(9, 0).r, 0.9f);
    p.blend(-1, 0, Color::white());  // outside: ignored
    p.blend(10, 0, Color::white());
}

TEST(TexturePainter, NoiseIsSeededBoundedAndTiles) {
    auto paint = [](uint32_t seed) {
        TexturePainter p(64, 64);
        // Painting from black to white makes red alone stand for the noise value in the checks
        // below.
        p.noise(Color(0, 0, 0), Color(1, 1, 1), 16, 3, seed);
        return p;
    };
    const TexturePainter a = paint(1), b = paint(1), c = paint(2);
    // Sums over 64 rows, so the limit of 1 on diffSeed asks for a mean difference above 1/64.
    float diffSeed = 0, seam = 0, inside = 0;
    for (int y = 0; y < 64; ++y) {
        EXPECT_EQ(a.pixel(0, y), b.pixel(0, y));
        diffSeed += std::abs(a.pixel(10, y).r - c.pixel(10, y).r);
        seam += std::abs(a.pixel(63, y).r - a.pixel(0, y).r);    // across the wrap
        inside += std::abs(a.pixel(31, y).r - a.pixel(32, y).r); // across any inner column
        for (int x = 0; x < 64; ++x) {
            EXPECT_GE(a.pixel(x, y).r, 0.0f);
            EXPECT_LE(a.pixel(x, y).r, 1.0f);
        }
    }
    EXPECT_GT(diffSeed, 1.0f);
    // The added 0.5 keeps the limit from shrinking to nothing where the inner columns happen to be
    // almost equal.
    EXPECT_LT(seam, inside * 3 + 0.5f) << "the right edge continues into the left one";
}

TEST(TexturePainter, StripesRepeatAtTheirPeriod) {
    TexturePainter p(40, 4);
    p.stripes(10, 4, 0, Color::white());
    // Stops at 30 so that x + 10 stays within the 40 columns.
    for (int x = 0; x < 30; ++x) EXPECT_NEAR(p.pixel(x, 1).a, p.pixel(x + 10, 1).a, 1e-4f) << x;
    EXPECT_EQ(p.pixel(1, 1).a, 1);
    EXPECT_EQ(p.pixel(7, 1).a, 0);
}

TEST(TexturePainter, BuildGivesBytesAndSpritesGiveUvs) {
    TexturePainter p(4, 2, Color(1, 0.5f, 0, 1));
    auto t = p.build("t", false, true, false);
    ASSERT_EQ(t->pixels.size(), 4u * 2 * 4);
    EXPECT_EQ(t->pixels[0], 255);
    // 0.5 * 255 = 127.5, which must round up, not be cut to 127.
    EXPECT_EQ(t->pixels[1], 128);
    EXPECT_EQ(t->pixels[3], 255);
    EXPECT_FALSE(t->filtered);
    EXPECT_TRUE(t->repeat);
    auto s = makeSprite("s", t, 2, 0, 2, 1, {1, 0, 1, 0});
    // The rectangle is two corners, not corner and size: 2/4 and 0/2, then (2 + 2)/4 and (0 +
    // 1)/2.
    EXPECT_EQ(s->uvRect, Vec4(0.5f, 0, 1, 0.5f));
    EXPECT_EQ(s->pixelSize, Vec2(2, 1));
    auto panel = panelSprite("panel", 32, 8, Color::white(), Color::black(), 2);
    EXPECT_EQ(panel->border, Vec4(11, 11, 11, 11));
    EXPECT_EQ(panel->texture->width, 32);
}

class Icons : public testing::TestWithParam<int> {};

TEST_P(Icons, PaintInsideTheirBoxOnly) {
    TexturePainter p(96, 96);
    paintIcon(p, Icon(GetParam()), {48, 48}, 48, Color::white());
    int inside = 0, outside = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // A 48-pixel box round (48, 48) spans 24 to 72; two more pixels on each side leave
            // room for soft edges.
            const bool inBox = x >= 22 && x < 74 && y >= 22 && y < 74;
            if (p.pixel(x, y).a > 0.01f) (inBox ? inside : outside)++;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

// Range leaves out its end, so Count itself is not painted, and an icon added before it is tested
// without a change here.
INSTANTIATE_TEST_SUITE_P(Toolkit, Icons, testing::Range(0, int(Icon::Count)));

TEST(TextPainter, BakedChineseTextInksItsBlockOnly) {
    const auto font = Font::loadDefault();
    if (!font) CC_MISSING("font", "no CJK font installed");
    TexturePainter p(200, 60);
    const Vec2 size = paintText(p, font.get(), "沪A·88888", {10, 10}, 32, Color::white());
    EXPECT_GT(size.x, 100);
    int inked = 0, stray = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            if (p.pixel(x, y).a <= 0.1f) continue;
            // The block starts at (10, 10) and has the size paintText returned; glyphs may
            // overhang it by about 2 pixels sideways and 4 up or down.
            const bool inBlock = x >= 8 && x <= 12 + int(size.x) && y >= 6 && y <= 14 + int(size.y);
            (inBlock ? inked : stray)++;
        }
    EXPECT_GT(inked, 300);
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(paintText(p, nullptr, "x", {0, 0}, 20, Color::white()), Vec2(0, 0));
}

}  // namespace
}  // namespace cc
