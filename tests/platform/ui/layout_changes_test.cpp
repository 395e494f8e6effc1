// The interface lays out again only when something its results depend on changed, and every
// change still shows in the next draw list: a label's new text, a moved panel, a widget hidden and
// shown, a fade, a new depth, a new parent, a widget put in between and a resized screen.

#include <gtest/gtest.h>

#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

class LayoutChanges : public UiFixture {
protected:
    UiDrawList list;

    // The draw list of the next frame.
    const UiDrawList& nextFrame() {
        tw.frames(1);
        ui.buildDrawList(list);
        return list;
    }
    const UiDrawItem* itemNear(float alpha) const {
        for (const UiDrawItem& i : list.items)
            if (std::abs(i.color.a - alpha) < 1e-4f) return &i;
        return nullptr;
    }
};

TEST_F(LayoutChanges, AnUnchangedInterfaceIsNotLaidOutAgain) {
    Widget* panel = make<Widget>("panel", {0, 0}, {300, 300}, 10);
    make<UiSprite>("a", {50, 0}, {100, 100}, 1, &panel->gameObject());
    make<UiSprite>("b", {-50, 0}, {100, 100}, 2, &panel->gameObject());
    nextFrame();
    const int64_t passes = ui.layoutPasses();
    const UiDrawList first = list;
    for (int i = 0; i < 5; ++i) nextFrame();
    EXPECT_EQ(ui.layoutPasses(), passes);
    ASSERT_EQ(list.size(), first.size());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list.items[i].corners[0], first.items[i].corners[0]);
    // Setting the same values again changes nothing either.
    panel->setAlpha(panel->alpha());
    panel->setDepth(panel->depth());
    nextFrame();
    EXPECT_EQ(ui.layoutPasses(), passes);
}

TEST_F(LayoutChanges, AChangedLabelDrawsItsNewText) {
    UiLabel* label = make<UiLabel>("label_score", {0, 0}, {0, 0});
    if (!ui.font()) GTEST_SKIP() << "no CJK font installed";
    label->setFontSize(40);
    label->setText("12");
    const size_t two = nextFrame().size();
    const float narrow = label->size().x;
    label->setText("12345");
    EXPECT_GT(nextFrame().size(), two);
    EXPECT_GT(label->size().x, narrow);
    label->setText("");
    EXPECT_EQ(nextFrame().size(), 0u);
}

TEST_F(LayoutChanges, AMovedPanelTakesItsContentAlong) {
    Widget* panel = make<Widget>("panel", {0, 0}, {300, 300});
    make<UiSprite>("inside", {10, 0}, {100, 100}, 0, &panel->gameObject());
    const Vec2 before = nextFrame().items.at(0).corners[0];
    panel->transform().setLocalPosition({100, -50, 0});
    const Vec2 after = nextFrame().items.at(0).corners[0];
    const float ppu = ui.screen().pixelsPerUnit();
    EXPECT_NEAR(after.x - before.x, 100 * ppu, 1e-3);
    EXPECT_NEAR(after.y - before.y, -50 * ppu, 1e-3);
}

TEST_F(LayoutChanges, AHiddenWidgetLeavesTheListAndComesBackWhenShown) {
    Widget* panel = make<Widget>("panel", {0, 0}, {300, 300});
    UiSprite* s = make<UiSprite>("button", {0, 0}, {100, 100}, 0, &panel->gameObject());
    s->setTouchArea(true);
    EXPECT_EQ(nextFrame().size(), 1u);
    panel->gameObject().setActive(false);
    EXPECT_EQ(nextFrame().size(), 0u);
    EXPECT_EQ(ui.hitTest({0, 0}), nullptr);
    panel->gameObject().setActive(true);
    EXPECT_EQ(nextFrame().size(), 1u);
    EXPECT_EQ(ui.hitTest({0, 0}), s);
    s->setAlpha(0);
    EXPECT_EQ(nextFrame().size(), 0u);
    s->setAlpha(1);
    EXPECT_EQ(nextFrame().size(), 1u);
}

TEST_F(LayoutChanges, FadesAndDepthsReachTheListTheFrameTheyChange) {
    Widget* panel = make<Widget>("panel", {0, 0}, {300, 300});
    UiSprite* a = make<UiSprite>("a", {0, 0}, {100, 100}, 1, &panel->gameObject());
    UiSprite* b = make<UiSprite>("b", {0, 0}, {100, 100}, 2);
    a->setColor({1, 0, 0, 1});
    b->setColor({0, 0, 1, 1});
    nextFrame();
    EXPECT_EQ(list.items.at(1).color.b, 1);  // b above a
    panel->setAlpha(0.25f);
    nextFrame();
    ASSERT_NE(itemNear(0.25f), nullptr);
    EXPECT_EQ(itemNear(0.25f)->color.r, 1);
    a->setDepth(5);
    nextFrame();
    EXPECT_EQ(list.items.at(1).color.r, 1);  // a above b now
    panel->setDepth(-10);
    nextFrame();
    EXPECT_EQ(list.items.at(1).color.b, 1);  // the panel's depth carries a below b again
}

TEST_F(LayoutChanges, ANewParentOrAWidgetInBetweenPassesItsAlphaOn) {
    Widget* faded = make<Widget>("faded", {0, 0}, {300, 300});
    faded->setAlpha(0.5f);
    GameObject* group = world.createObject("group");
    GameObject* holder = world.createObject("holder", &group->transform());
    make<UiSprite>("s", {0, 0}, {100, 100}, 0, holder);
    EXPECT_NE((nextFrame(), itemNear(1)), nullptr);
    group->transform().setParent(&faded->transform());
    EXPECT_NE((nextFrame(), itemNear(0.5f)), nullptr);
    // A widget added on the way up from the sprite fades it on top of the panel.
    group->addComponent<Widget>()->setAlpha(0.5f);
    EXPECT_NE((nextFrame(), itemNear(0.25f)), nullptr);
    group->transform().setParent(nullptr);
    EXPECT_NE((nextFrame(), itemNear(0.5f)), nullptr);
}

TEST_F(LayoutChanges, AResizedScreenDrawsInItsNewPixels) {
    make<UiSprite>("full", {0, 0}, {768, 768});
    EXPECT_NEAR(nextFrame().items.at(0).corners[2].y, 720, 1e-3);
    tw.host.setScreen({2560, 1080, 0});
    EXPECT_NEAR(nextFrame().items.at(0).corners[2].y, 1080, 1e-3);
    EXPECT_EQ(list.screenWidth, 2560);
}

}  // namespace
}  // namespace cc::test
