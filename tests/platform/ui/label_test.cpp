// Labels measure with the CJK font as soon as their text is set, wrap Chinese text, align, and lay
// out the same in units on every screen while their glyphs follow the pixel size.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include "platform/ui/ui_label.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

class LabelTest : public UiFixture {
protected:
    void SetUp() override {
        if (!ui.font()) CC_MISSING("font", "no CJK font installed");
    }
};

TEST_F(LabelTest, MeasuredBeforeAnythingIsDrawn) {
    UiLabel* l = make<UiLabel>("label_loading", {0, 0}, {0, 0});
    l->setFontSize(40);
    l->setText("加载中");
    // Noto Sans CJK ideographs are one em wide.
    EXPECT_NEAR(l->printedSize().x, 120, 0.5);
    EXPECT_NEAR(l->size().x, 120, 0.5);
    EXPECT_EQ(l->lineCount(), 1);
    EXPECT_GT(l->printedSize().y, 40);
    EXPECT_LT(l->printedSize().y, 70);
}

struct ScreenCase {
    int width, height;
};
class LabelOnScreens : public LabelTest, public testing::WithParamInterface<ScreenCase> {};

// A wrapped Chinese message on a 1280 × 720 and a 2560 × 1080 screen: the same lines and size in
// units, glyph quads scaled with the screen, and every glyph inside the label's box.
TEST_P(LabelOnScreens, ChineseTextWrapsTheSameInUnits) {
    const std::string text = "你需要更多的现金才能购买这辆车，还差14,500。";
    tw.host.setScreen({GetParam().width, GetParam().height, 0});
    UiLabel* l = make<UiLabel>("label_need_cash", {0, 100}, {0, 0});
    l->setFontSize(30);
    l->setMaxWidth(300);
    l->setAlignment(TextAlign::Center);
    l->setText(text);
    EXPECT_EQ(l->lineCount(), 3);
    EXPECT_EQ(l->size().x, 300);
    for (float w : l->textLayout().lineWidths) EXPECT_LE(w, 300.01f);
    // The comma stays with the character before it.
    for (const LaidGlyph& g : l->textLayout().glyphs)
        if (g.codepoint == U'，') {
            EXPECT_GT(g.x, 0);
        }

    UiDrawList list;
    ui.buildDrawList(list);
    ASSERT_FALSE(list.items.empty());
    const float ppu = float(GetParam().height) / 768;
    EXPECT_EQ(list.items[0].pixelSize, int(std::lround(30 * ppu)));
    const Vec2 lo = ui.screen().unitsToPixel({-150, 100 - l->size().y / 2});
    const Vec2 hi = ui.screen().unitsToPixel({150, 100 + l->size().y / 2});
    for (const UiDrawItem& it : list.items) {
        EXPECT_EQ(it.kind, UiDrawItem::Kind::Glyph);
        EXPECT_EQ(it.font, ui.font());
        EXPECT_GE(it.corners[0].x, lo.x - 2);
        EXPECT_LE(it.corners[2].x, hi.x + 2);
        EXPECT_GE(it.corners[0].y, lo.y - 2);
        EXPECT_LE(it.corners[2].y, hi.y + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelOnScreens, testing::Values(ScreenCase{1280, 720}, ScreenCase{2560, 1080}));

TEST_F(LabelTest, AlignmentMovesShortLinesWithinTheWidth) {
    UiLabel* l = make<UiLabel>("label_gameModes_details", {0, 0}, {0, 0});
    l->setFontSize(20);
    l->setMaxWidth(400);
    l->setText("第一行\n短");
    const float x = l->textLayout().glyphs.back().x;  // "短", alone on line 2
    EXPECT_EQ(x, 0);
    l->setAlignment(TextAlign::Right);
    EXPECT_NEAR(l->textLayout().glyphs.back().x, 380, 0.5);
    l->setAlignment(TextAlign::Center);
    EXPECT_NEAR(l->textLayout().glyphs.back().x, 190, 0.5);
}

TEST_F(LabelTest, GlyphsFollowTheLabelsColourAndAlpha) {
    UiLabel* l = make<UiLabel>("Countdown", {0, 0}, {0, 0});
    l->setText("3");
    l->setColor({1, 0.5f, 0, 0.5f});
    UiDrawList list;
    ui.buildDrawList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.items[0].color, Color(1, 0.5f, 0, 0.5f));
    l->setText("");
    ui.buildDrawList(list);
    EXPECT_EQ(list.size(), 0u);
}

}  // namespace
}  // namespace cc::test
