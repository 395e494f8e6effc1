// Anchors hold panels at the screen's edges on every aspect ratio and let go when switched off; the
// modal blocker always covers the screen.

#include <gtest/gtest.h>

#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_modal_blocker.h"
#include "support/case_names.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

// Places objects through UiAnchor and UiModalBlocker on simulated screens and compares positions
// or hit results in interface units. AnchorCase feeds the parameterised suite, while the
// AnchorTest cases build their own scenes. After a screen change a frame runs before results are
// read.
struct AnchorCase {
    int width, height;
    UiAnchor::Side side;
    Vec2 expected;  // with an offset of (10, -20)
};
void PrintTo(const AnchorCase& c, std::ostream* os) { test::printCase(os, "width", c.width, "height", c.height, "side", int(c.side)); }
class AnchorOnScreens : public UiFixture, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorOnScreens, FollowsTheScreenEdge) {
    const AnchorCase c = GetParam();
    tw.host.setScreen({c.width, c.height, 0});
    GameObject* o = world.createObject("Panel_Top_Right_Money");
    auto* a = o->addComponent<UiAnchor>();
    a->side = c.side;
    a->offset = {10, -20};
    tw.frames(1);
    EXPECT_NEAR(o->transform().position().x, c.expected.x, 1e-2);
    EXPECT_NEAR(o->transform().position().y, c.expected.y, 1e-2);
}

// The screen is 768 units high whatever its pixels, so 1280 × 720 is 1365.33 units wide with its
// right edge at 682.67. The offset is added unchanged on either side: 682.67 + 10 = 692.67 on the
// right, −682.67 + 10 = −672.67 on the left, and 384 − 20 = 364 at the top.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchorOnScreens,
                         testing::Values(AnchorCase{1024, 768, UiAnchor::Side::TopRight, {522, 364}},
                                         AnchorCase{1280, 720, UiAnchor::Side::TopRight, {692.67f, 364}},
                                         AnchorCase{2560, 1080, UiAnchor::Side::BottomLeft, {-900.22f, -404}},
                                         AnchorCase{1280, 720, UiAnchor::Side::Left, {-672.67f, -20}},
                                         AnchorCase{1280, 720, UiAnchor::Side::Center, {10, -20}}), test::PrintedCaseName());

class AnchorTest : public UiFixture {};

TEST_F(AnchorTest, SwitchedOffAnchorLetsThePanelMoveAndSnapsBackWhenOn) {
    GameObject* o = world.createObject("rightButtonsPanel");
    auto* a = o->addComponent<UiAnchor>();
    a->side = UiAnchor::Side::Right;
    tw.frames(1);
    a->setEnabled(false);
    o->transform().setLocalPosition({0, 910, 0});
    tw.host.setScreen({1024, 768, 0});
    tw.frames(2);
    EXPECT_EQ(o->transform().localPosition(), Vec3(0, 910, 0));
    // No frame runs before the check below, so switching on must itself place the panel, at the
    // new right edge of 1024 / 2 = 512.
    a->setEnabled(true);
    EXPECT_NEAR(o->transform().position().x, 512, 1e-3);
}

TEST_F(AnchorTest, BlockerCoversTheScreenAfterAResize) {
    GameObject* o = world.createObject("sprite_modal_background");
    // The object starts away from the centre, yet the blocker must still reach the corners.
    o->transform().setLocalPosition({300, 40, 0});
    auto* b = o->addComponent<UiModalBlocker>();
    tw.frames(1);
    for (ScreenInfo s : {ScreenInfo{1280, 720}, ScreenInfo{2560, 1080}, ScreenInfo{1024, 768}}) {
        tw.host.setScreen(s);
        tw.frames(1);
        ui.layout();
        const float hw = ui.screen().widthUnits() / 2;
        for (Vec2 p : {Vec2(-hw, -384), Vec2(hw, 384), Vec2(0, 0)}) EXPECT_EQ(ui.hitTest(p), b);
    }
}

}  // namespace
}  // namespace cc::test
