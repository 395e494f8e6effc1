// What the renderer receives: depth order, inherited alpha, 9-slices, rounded sprites, clipping
// and the absence of per-frame allocation once the list has grown.

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_panel.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

// Builds small scenes, asks the interface for its draw list and checks the resulting quads in
// pixels. Items are ordered from the lowest final depth to the highest, so the tests find a quad
// by its index. The screen is 1280 × 720, which makes one unit 720 / 768 = 0.9375 pixels. The
// fixture keeps one list, and the last test relies on refilling it to show that its storage is
// reused.
class DrawListTest : public UiFixture {
protected:
    UiDrawList list;
};

TEST_F(DrawListTest, QuadsComeInDepthOrderWithInheritedAlphaInPixels) {
    Widget* panel = make<Widget>("panel_genel", {0, 0}, {10, 10}, 10);
    panel->setAlpha(0.5f);
    UiSprite* a = make<UiSprite>("a", {100, 0}, {200, 100}, 5, &panel->gameObject());  // final depth 15
    a->setColor({1, 0, 0, 0.8f});
    make<UiSprite>("b", {0, 0}, {768, 768}, 12);
    UiSprite* hidden = make<UiSprite>("hidden", {0, 0}, {50, 50}, 99);
    hidden->setAlpha(0);
    ui.buildDrawList(list);
    // The plain panel widget draws nothing itself and the sprite with zero alpha is left out. That
    // leaves b at depth 12, followed by a at 10 + 5 = 15.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.screenWidth, 1280);
    EXPECT_EQ(list.screenHeight, 720);
    const UiDrawItem& b = list.items[0];
    EXPECT_EQ(b.texture, nullptr);
    EXPECT_NEAR(b.corners[0].y, 0, 1e-3);  // 768 units fill the 720 pixels
    EXPECT_NEAR(b.corners[2].y, 720, 1e-3);
    const UiDrawItem& q = list.items[1];
    // Alpha multiplies down the hierarchy: 0.5 from the panel times 0.8 from the sprite's own
    // colour.
    EXPECT_NEAR(q.color.a, 0.4f, 1e-6);
    EXPECT_EQ(q.color.r, 1);
    // x from 0 to 200 units right of the centre: 640 to 640 + 187.5 pixels.
    EXPECT_NEAR(q.corners[0].x, 640, 1e-3);
    EXPECT_NEAR(q.corners[1].x, 827.5f, 1e-3);
    EXPECT_NEAR(q.corners[0].y, 360 - 46.875f, 1e-3);
}

TEST_F(DrawListTest, SlicedSpriteKeepsItsCornersWhenWidened) {
    auto tex = std::make_shared<Texture>("ui", 64, 32);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "ui/combo_background";
    sprite->texture = tex;
    sprite->uvRect = {0, 0, 1, 1};
    sprite->pixelSize = {64, 32};
    sprite->border = {10, 8, 10, 8};
    // Registered before the widget asks for it by name below.
    world.resources().sprites().put("ui/combo_background", sprite);
    UiSprite* s = make<UiSprite>("Sprite_Combo_Background", {0, 0}, {180, 40});
    s->setSpriteName("ui/combo_background");
    s->setType(UiSprite::Type::Sliced);
    s->setPivot({0, 0.5f});
    s->setWidth(220);
    ui.buildDrawList(list);
    // Three columns by three rows. Index 0 is the bottom-left corner and index 4 the middle.
    ASSERT_EQ(list.size(), 9u);
    const float k = 720.0f / 768;
    // Bottom-left corner slice: 10 × 8 units, uv from (0, 1) up to (10/64, 1 − 8/32).
    const UiDrawItem& bl = list.items[0];
    EXPECT_EQ(bl.texture, tex.get());
    EXPECT_NEAR(bl.corners[1].x - bl.corners[0].x, 10 * k, 1e-3);
    EXPECT_NEAR(bl.corners[3].y - bl.corners[0].y, 8 * k, 1e-3);
    EXPECT_NEAR(bl.uv.x, 0, 1e-6);
    EXPECT_NEAR(bl.uv.z, 10.0f / 64, 1e-6);
    EXPECT_NEAR(bl.uv.w, 1, 1e-6);
    EXPECT_NEAR(bl.uv.y, 1 - 8.0f / 32, 1e-6);
    // The middle stretches to 200 units.
    const UiDrawItem& mid = list.items[4];
    // The two side borders keep 10 units each, so a width of 220 leaves 200 for the middle, or
    // 187.5 pixels.
    EXPECT_NEAR(mid.corners[1].x - mid.corners[0].x, 200 * k, 1e-3);
}

TEST_F(DrawListTest, RoundedSolidUsesTheRoundCornerImage) {
    UiSprite* s = make<UiSprite>("badge", {0, 0}, {120, 40});
    s->setCornerRadius(12);
    ui.buildDrawList(list);
    ASSERT_EQ(list.size(), 9u);  // the middle column is zero wide in uv, not in size
    // No sprite is named here; all nine slices, the solid middle included, come from the
    // interface's own round-corner texture.
    for (const UiDrawItem& it : list.items) EXPECT_EQ(it.texture, ui.roundedTexture());
    const Texture* t = ui.roundedTexture();
    EXPECT_EQ(t->at(0, 0)[3], 0);      // the corner is cut away
    EXPECT_EQ(t->at(32, 32)[3], 255);  // the middle is solid
}

TEST_F(DrawListTest, ScrollContentIsClippedToItsRegionInPixels) {
    // The clip region is given as centre and size: 384 × 192 units reach 192 and 96 from the
    // centre, which is 180 and 90 pixels.
    auto* list_ = make<UiScrollPanel>("panel_inside_location_scroll", {0, 0}, {10, 10});
    list_->setClipRegion({0, 0, 384, 192});
    make<UiSprite>("location1", {0, 0}, {100, 100}, 1, &list_->gameObject());
    auto tex = std::make_shared<Texture>("ui/backdrop", 4, 4);
    // Not a child of the scroll panel, so it must stay unclipped. It also comes first in the list
    // although it was made last, because location1 lies one depth higher.
    UiTexture* backdrop = make<UiTexture>("Texture_Backdrop", {0, 0}, {100, 100});
    backdrop->setMainTexture(tex);
    ui.buildDrawList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list.items[0].clipped);
    EXPECT_EQ(list.items[0].texture, tex.get());
    const UiDrawItem& c = list.items[1];
    ASSERT_TRUE(c.clipped);
    EXPECT_NEAR(c.clip.x0, 640 - 180, 1e-3);
    EXPECT_NEAR(c.clip.x1, 640 + 180, 1e-3);
    EXPECT_NEAR(c.clip.y0, 360 - 90, 1e-3);
    EXPECT_NEAR(c.clip.y1, 360 + 90, 1e-3);
}

TEST_F(DrawListTest, SteadyFramesReuseTheList) {
    for (int i = 0; i < 20; ++i) make<UiSprite>("s" + std::to_string(i), {float(i), 0}, {10, 10}, i);
    UiLabel* l = make<UiLabel>("Value_Score", {0, 0}, {0, 0}, 50);
    l->setText("12,500 分");
    ui.buildDrawList(list);
    const size_t n = list.size();
    // Taken after the first build, when the list has grown to its full size. If a later build
    // reallocated the items, this address would normally change.
    const UiDrawItem* data = list.items.data();
    for (int i = 0; i < 5; ++i) {
        tw.frames(1);
        ui.buildDrawList(list);
    }
    EXPECT_EQ(list.size(), n);
    EXPECT_EQ(list.items.data(), data);
}

}  // namespace
}  // namespace cc::test
