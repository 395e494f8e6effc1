// Which widget a touch lands on: depth, inherited depth, transparency, clipping and blockers.

#include <gtest/gtest.h>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_modal_blocker.h"
#include "platform/ui/ui_scroll_panel.h"
#include "platform/ui/ui_sprite.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

// Lays out overlapping widgets and checks which one a point in interface units lands on. The
// target helper makes a sprite that accepts touches, and hit turns the result into an object name,
// with "none" for a miss. Tests change depth, alpha, clipping or transforms between calls to hit,
// and the same point then gives a different winner. The last test checks the conversion between
// pixels and units.
class HitTest : public UiFixture {
protected:
    UiSprite* target(const std::string& name, Vec2 pos, int depth, GameObject* parent = nullptr) {
        UiSprite* s = make<UiSprite>(name, pos, {100, 100}, depth, parent);
        s->setTouchArea(true);
        return s;
    }
    std::string hit(Vec2 p) {
        // Laying out first makes changes since the last call count, so tests can alter a widget
        // and ask again without running a frame.
        ui.layout();
        Widget* w = ui.hitTest(p);
        return w ? w->gameObject().name() : "none";
    }
};

TEST_F(HitTest, HigherDepthWinsAndEqualDepthGoesToTheLaterOne) {
    target("low", {0, 0}, 1);
    target("high", {20, 0}, 7);
    target("mid", {-20, 0}, 3);
    target("mid2", {-20, 0}, 3);
    EXPECT_EQ(hit({0, 0}), "high");
    // At x = −60 only the two mid sprites, spanning −70 to 30, are under the point: low starts at
    // −50 and high at −30.
    EXPECT_EQ(hit({-60, 0}), "mid2");
    EXPECT_EQ(hit({-300, 0}), "none");
}

TEST_F(HitTest, ChildrenAddTheirDepthToTheirPanels) {
    Widget* dialog = make<Widget>("dialog", {0, 0}, {400, 400}, 300);
    target("dialog_ok", {0, 0}, 1, &dialog->gameObject());
    target("blocker_like", {0, 0}, 255);
    // The child's final depth is 300 + 1 = 301, above 255. With the dialog at 200 it drops to 201
    // and loses.
    EXPECT_EQ(hit({0, 0}), "dialog_ok");
    dialog->setDepth(200);
    EXPECT_EQ(hit({0, 0}), "blocker_like");
}

TEST_F(HitTest, TransparentWidgetsLetTouchesThrough) {
    target("under", {0, 0}, 0);
    UiSprite* over = target("over", {0, 0}, 5);
    over->setAlpha(0);
    EXPECT_EQ(hit({0, 0}), "under");
    over->setAlpha(0.5f);
    EXPECT_EQ(hit({0, 0}), "over");
    // A panel faded to nothing takes its buttons with it.
    Widget* panel = make<Widget>("panel", {0, 0}, {10, 10}, 10);
    // Final depth 10 + 0 puts it above over at 5, until the panel's zero alpha is inherited.
    target("panel_button", {0, 0}, 0, &panel->gameObject());
    EXPECT_EQ(hit({0, 0}), "panel_button");
    panel->setAlpha(0);
    EXPECT_EQ(hit({0, 0}), "over");
}

TEST_F(HitTest, BlockerTakesTouchesEvenWhenInvisibleUntilSwitchedOff) {
    target("button", {0, 0}, 100);
    GameObject* o = world.createObject("sprite_modal_background");
    auto* blocker = o->addComponent<UiModalBlocker>();
    blocker->setDepth(50);
    // Zero alpha would let touches through an ordinary widget; for the blocker only its depth and
    // setBlocksInput decide.
    blocker->setAlpha(0);
    tw.frames(1);
    EXPECT_EQ(hit({0, 0}), "button");
    blocker->setDepth(255);
    EXPECT_EQ(hit({0, 0}), "sprite_modal_background");
    EXPECT_EQ(hit({600, 360}), "sprite_modal_background");  // the whole screen
    blocker->setBlocksInput(false);
    EXPECT_EQ(hit({0, 0}), "button");
}

TEST_F(HitTest, ContentOutsideItsClipRegionIsNotHit) {
    auto* list = make<UiScrollPanel>("wheel_list", {0, 0}, {10, 10}, 0);
    list->setClipRegion({0, 0, 300, 120});  // x from −150 to 150
    target("wheel0", {0, 0}, 1, &list->gameObject());
    target("wheel5", {400, 0}, 1, &list->gameObject());
    EXPECT_EQ(hit({0, 0}), "wheel0");
    EXPECT_EQ(hit({400, 0}), "none");
    // Scrolled by 400, the list brings wheel5 under the clip region.
    list->scroll({-400, 0});
    EXPECT_EQ(list->clipOffset().x, 400);
    EXPECT_EQ(hit({0, 0}), "wheel5");
    EXPECT_EQ(hit({-400, 0}), "none");
}

TEST_F(HitTest, RotatedAndScaledWidgetsHitOnTheirOwnShape) {
    UiSprite* s = target("wheel", {0, 0}, 0);
    s->setSize({200, 20});
    s->transform().setLocalEulerAngles({0, 0, 90});
    // Turned by 90°, the 200 × 20 sprite reaches 100 units up but only 10 sideways.
    EXPECT_EQ(hit({0, 90}), "wheel");
    EXPECT_EQ(hit({90, 0}), "none");
    s->transform().setLocalEulerAngles({0, 0, 0});
    s->transform().setLocalScale({2, 2, 1});
    // Doubled, it reaches 200 by 20 from its centre, so this point, outside the unscaled shape,
    // now hits.
    EXPECT_EQ(hit({190, 15}), "wheel");
}

TEST_F(HitTest, InactiveAndDisabledWidgetsAreSkipped) {
    target("under", {0, 0}, 0);
    UiSprite* over = target("over", {0, 0}, 5);
    over->gameObject().setActive(false);
    EXPECT_EQ(hit({0, 0}), "under");
    // Made active again first, so the next check depends on the disabled component alone.
    over->gameObject().setActive(true);
    over->setEnabled(false);
    EXPECT_EQ(hit({0, 0}), "under");
}

TEST_F(HitTest, PixelsMapToUnitsOnEveryScreen) {
    for (ScreenInfo s : {ScreenInfo{1280, 720}, ScreenInfo{1024, 768}, ScreenInfo{2560, 1080}, ScreenInfo{800, 480}}) {
        tw.host.setScreen(s);
        ui.layout();
        const UiScreen& sc = ui.screen();
        EXPECT_FLOAT_EQ(sc.heightUnits(), 768);
        EXPECT_NEAR(sc.widthUnits(), 768.0f * float(s.width) / float(s.height), 1e-3);
        // Pixel y runs the same way as unit y, so pixel (0, 0) is the bottom-left corner. On 800 ×
        // 480 the width is 1280 units, which puts it at (−640, −384).
        const Vec2 u = sc.pixelToUnits({0, 0});
        EXPECT_NEAR(u.y, -384, 1e-3);
        EXPECT_NEAR(u.x, -sc.widthUnits() / 2, 1e-3);
        const Vec2 back = sc.unitsToPixel({100, -50});
        EXPECT_NEAR(sc.pixelToUnits(back).x, 100, 1e-3);
        EXPECT_NEAR(sc.pixelToUnits(back).y, -50, 1e-3);
    }
}

}  // namespace
}  // namespace cc::test
