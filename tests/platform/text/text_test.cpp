// UTF-8 decoding, the CJK font, layout and wrapping, and glyph bitmaps for the renderer.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <memory>

#include "platform/text/font.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

namespace cc {
namespace {

// decodeUtf8 moves pos past what it consumed, and the loop ends only because each call advances,
// even on invalid bytes.
std::u32string decodeAll(std::string_view s) {
    std::u32string out;
    for (size_t pos = 0; pos < s.size();) out += decodeUtf8(s, pos);
    return out;
}

TEST(Utf8, DecodesAndReplacesWhatIsNotText) {
    EXPECT_EQ(decodeAll("a极速超车"), U"a极速超车");
    EXPECT_EQ(decodeAll("\xF0\x9F\x9A\x97"), U"\U0001F697");
    const char32_t r = kReplacementChar;
    // The number of replacements is part of the contract. A cut-off sequence gives one per byte,
    // while the overlong form of / and the encoded surrogate D800 below give one for the whole
    // sequence.
    EXPECT_EQ(decodeAll("\xE6\x9E"), (std::u32string{r, r}));            // truncated at the end
    EXPECT_EQ(decodeAll("\xC0\xAF"), (std::u32string{r}));               // overlong
    EXPECT_EQ(decodeAll("\xED\xA0\x80"), (std::u32string{r}));           // a surrogate
    EXPECT_EQ(decodeAll("\x80z"), (std::u32string{r, U'z'}));            // a stray continuation
    EXPECT_EQ(decodeAll("\xE6x\x9E"), (std::u32string{r, U'x', r}));     // broken in the middle
    // Counts code points, not bytes: the text is 3 + 3 + 1 + 1 = 8 bytes long.
    EXPECT_EQ(utf8Length("极速ab"), 4u);
}

// Loads the font once and shares it among the suite's tests through a static pointer. The suite
// owns it: release() hands it over at set-up and the tear-down deletes it. SetUp checks for null
// before each test, since the bodies use the pointer directly.
class FontTest : public testing::Test {
protected:
    static void SetUpTestSuite() { font = Font::loadDefault().release(); }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    void SetUp() override {
        if (!font) CC_MISSING("font", "no CJK font installed");
    }
    static Font* font;
};
Font* FontTest::font = nullptr;

TEST_F(FontTest, TheDefaultFontHasChineseAndLatin) {
    EXPECT_TRUE(font->hasGlyph(U'极'));
    EXPECT_TRUE(font->hasGlyph(U'车'));
    EXPECT_TRUE(font->hasGlyph(U'A'));
    EXPECT_FALSE(font->hasGlyph(char32_t(0x10FFFD)));  // a private-use point
    // A Chinese glyph is as wide as the font size, which the wrapping sums below rely on.
    EXPECT_NEAR(font->advance(font->glyphIndex(U'极'), 100), 100, 0.5);
    EXPECT_GT(font->ascender(100), 0);
    EXPECT_LT(font->descender(100), 0);
    // The descender is negative, so subtracting it adds the depth below the baseline.
    EXPECT_GE(font->lineHeight(100), font->ascender(100) - font->descender(100) - 0.5f);
    EXPECT_EQ(Font::load("/no/such/font.ttf"), nullptr);
}

TEST_F(FontTest, RasterisesGlyphsWithBoxesThatMatchTheBitmap) {
    const uint32_t g = font->glyphIndex(U'速');
    GlyphBitmap bm;
    ASSERT_TRUE(font->rasterize(g, 32, bm));
    EXPECT_GT(bm.width, 20);
    EXPECT_GT(bm.height, 20);
    // One alpha byte per pixel, with no padding between rows.
    EXPECT_EQ(bm.alpha.size(), size_t(bm.width * bm.height));
    int inked = 0;
    for (uint8_t a : bm.alpha) inked += a > 128;
    EXPECT_GT(inked, 50);
    const GlyphBox box = font->glyphBox(g, 32);
    EXPECT_EQ(box.x1 - box.x0, bm.width);
    EXPECT_EQ(box.y1 - box.y0, bm.height);
    // y grows upwards here: y1 is the glyph's top edge above the baseline.
    EXPECT_EQ(box.y1, bm.bearingY);
    EXPECT_FALSE(font->rasterize(g, 0, bm));
    EXPECT_FALSE(font->rasterize(g, 100000, bm));
    GlyphBitmap space;
    // A glyph without ink still succeeds, with an empty bitmap; false is kept for sizes that
    // cannot be drawn.
    EXPECT_TRUE(font->rasterize(font->glyphIndex(U' '), 32, space));
    EXPECT_EQ(space.alpha.size(), 0u);
}

// Glyphs on a line follow one another without overlapping, and each line fits the width.
void expectTidy(const TextLayout& l, float maxWidth) {
    // Only neighbours on the same line are compared, because x starts again at 0 after a break.
    // Starting from 1 also lets empty layouts through.
    for (size_t k = 1; k < l.glyphs.size(); ++k)
        if (l.glyphs[k].line == l.glyphs[k - 1].line) {
            EXPECT_GE(l.glyphs[k].x + 1e-3f, l.glyphs[k - 1].x + l.glyphs[k - 1].advance) << k;
        }
    for (float w : l.lineWidths) EXPECT_LE(w, maxWidth + 0.01f);
}

TEST_F(FontTest, WrapsChineseBetweenCharactersAndLatinAtSpaces) {
    TextLayout l;
    layoutText(font, "一二三四五六七八", {.fontSize = 10, .maxWidth = 35}, l);
    // At 10 units a character, three fit in 35 and a fourth would need 40, so eight split as 3, 3
    // and 2.
    EXPECT_EQ(l.lineWidths, (std::vector<float>{30, 30, 20}));
    layoutText(font, "two words", {.fontSize = 20, .maxWidth = 60}, l);
    ASSERT_EQ(l.lineCount(), 2);
    // Index 3 is the w because the space at the break leaves no glyph behind.
    EXPECT_EQ(l.glyphs[3].codepoint, U'w');
    EXPECT_EQ(l.glyphs[3].x, 0);
    EXPECT_EQ(l.glyphs[3].line, 1);
    expectTidy(l, 60);
    layoutText(font, "Close overtakes 极速超车 pay cash, twice on the oncoming side.", {.fontSize = 24, .maxWidth = 200}, l);
    EXPECT_GT(l.lineCount(), 3);
    expectTidy(l, 200);
    // Closing punctuation never starts a line.
    layoutText(font, "一二三，四", {.fontSize = 10, .maxWidth = 30}, l);
    EXPECT_EQ(l.glyphs[3].codepoint, U'，');
    EXPECT_EQ(l.glyphs[3].line, 1);
    EXPECT_EQ(l.glyphs[2].line, 1);
    // A word longer than the width breaks inside.
    layoutText(font, "WWWWWWWWWW", {.fontSize = 20, .maxWidth = 50}, l);
    EXPECT_GT(l.lineCount(), 2);
    for (float w : l.lineWidths) EXPECT_LE(w, 50.01f);
}

TEST_F(FontTest, LinesAndHeight) {
    TextLayout l;
    layoutText(font, "第一行\n\n第三行  ", {.fontSize = 20, .lineSpacing = 4}, l);
    // The empty line between the two breaks counts as a line.
    EXPECT_EQ(l.lineCount(), 3);
    EXPECT_EQ(l.lineWidths[2], 60);  // trailing spaces do not count
    // lineHeight already includes the spacing of 4, which is taken off once because nothing
    // follows the last line.
    EXPECT_NEAR(l.height, 3 * l.lineHeight - 4, 1e-4);
    EXPECT_NEAR(l.glyphs[3].baseline, l.ascender + 2 * l.lineHeight, 1e-4);
    layoutText(font, "", {.fontSize = 20}, l);
    EXPECT_EQ(l.lineCount(), 1);
    EXPECT_EQ(l.width, 0);
}

TEST(TextLayout, WithoutAFontEstimates) {
    TextLayout l;
    layoutText(nullptr, "极速 ab", {.fontSize = 10}, l);
    EXPECT_EQ(l.glyphs.size(), 4u);
    // Estimated widths at size 10: 10 for each Chinese character, 3 for the space and 5.5 for each
    // Latin letter, 34 in all. The space adds width but no glyph, hence four glyphs above.
    EXPECT_NEAR(l.width, 10 + 10 + 3 + 5.5f + 5.5f, 1e-4);
    layoutText(nullptr, "\xff\xfe", {.fontSize = 10, .maxWidth = 5}, l);  // garbage still lays out
    EXPECT_EQ(l.glyphs.size(), 2u);
}

}  // namespace
}  // namespace cc
