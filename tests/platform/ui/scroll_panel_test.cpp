// A scroll panel follows drags on its content, glides on after release, stays over its content and
// keeps a drag from clicking the button it started on.

#include <gtest/gtest.h>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_scroll_panel.h"
#include "platform/ui/ui_sprite.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

class ScrollPanelTest : public UiFixture {
protected:
    void SetUp() override {
        panel = make<UiScrollPanel>("wheelScrollPanel", {-95, 0}, {10, 10});
        panel->setClipRegion({95, 0, 450, 100});  // shows x −130 .. 320 of the list
        for (int n = 0; n < 30; ++n) {
            UiSprite* s = make<UiSprite>("wheel" + std::to_string(n), {float(90 * n - 90), 0}, {80, 80}, 1,
                                         &panel->gameObject());
            UiButton* b = s->gameObject().addComponent<UiButton>();
            b->onClick = [this, n] { clicks.push_back(n); };
        }
        tw.frames(1);
    }
    UiScrollPanel* panel = nullptr;
    std::vector<int> clicks;
};

TEST_F(ScrollPanelTest, DraggingScrollsInsteadOfClicking) {
    down({0, 0});
    move({-50, 0});
    move({-200, 0});
    up({-200, 0});
    EXPECT_TRUE(clicks.empty());
    EXPECT_LT(panel->transform().localPosition().x, -95 - 199);
    EXPECT_NEAR(panel->transform().localPosition().x + panel->clipOffset().x, -95, 1e-3);
}

TEST_F(ScrollPanelTest, ATapOnContentClicks) {
    tap({-95, 0});  // wheel1 sits at list x 0
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

TEST_F(ScrollPanelTest, GlidesAfterAFlingAndSlowsDown) {
    down({200, 0});
    for (int i = 1; i <= 5; ++i) move({200.0f - 40 * i, 0});
    up({0, 0});
    const float atRelease = panel->transform().localPosition().x;
    tw.frames(5);
    const float after5 = panel->transform().localPosition().x;
    EXPECT_LT(after5, atRelease);
    const float v5 = panel->velocity().x;
    tw.frames(10);
    EXPECT_LT(std::abs(panel->velocity().x), std::abs(v5));
    tw.frames(120);
    EXPECT_EQ(panel->velocity().x, 0);
}

TEST_F(ScrollPanelTest, NeverScrollsPastItsContent) {
    down({0, 0});
    move({400, 0});  // towards the start, beyond the first wheel
    up({400, 0});
    tw.frames(60);
    // The region's left edge sits on the first wheel's left edge (x −130 in list units).
    const float left = panel->clipRegion().x + panel->clipOffset().x - panel->clipRegion().z / 2;
    EXPECT_NEAR(left, -130, 1e-2);
    down({0, 0});
    for (int i = 0; i < 20; ++i) move({-300.0f * float(i + 1), 0});
    up({-6000, 0});
    tw.frames(60);
    const float right = panel->clipRegion().x + panel->clipOffset().x + panel->clipRegion().z / 2;
    EXPECT_NEAR(right, 90 * 29 - 90 + 40, 1e-2);
}

TEST_F(ScrollPanelTest, SetOffsetAndPositionDirectly) {
    // The wheel list scrolled to wheel 23: offset 1665 and the list at −95 − offset, which puts wheel
    // 23 (list x 1980) at x 220 on screen, inside the region's −225 .. 225.
    panel->setClipOffset({1665, 0});
    panel->transform().setLocalPosition({-95 - 1665, 0, 0});
    tap({200, 0});
    tap({-150, 0});  // wheel 19 at x −180 .. −100 is inside as well
    tap({-300, 0});  // wheel 17 lies outside the region: nothing
    EXPECT_EQ(clicks, (std::vector<int>{23, 19}));
}

}  // namespace
}  // namespace cc::test
