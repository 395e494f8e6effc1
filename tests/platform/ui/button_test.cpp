// Buttons: what a touch delivers on the way down, while sliding and on release, handlers by name,
// the enabled state and the touch area.

#include <gtest/gtest.h>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_sprite.h"
#include "ui_fixture.h"

namespace cc::test {
namespace {

// Drives UiButton with simulated touches and compares the order of its callbacks with an expected
// log. The button helper builds a sprite with a button whose press, drag and click callbacks
// append to the fixture's log; most checks compare that whole log, so a missing, extra or
// reordered event fails. Steer and Receiver are small components that stand where game code would:
// one reacts to drags between a pair of buttons, the other receives handlers bound by name. Touch
// positions are in interface units.
class ButtonTest : public UiFixture {
protected:
    std::vector<std::string> log;

    // The sprite is 100 × 100 around pos, so a button at x = 0 takes touches from −50 to 50. The
    // callbacks copy name because they run long after the caller's string may be gone.
    UiButton* button(const std::string& name, Vec2 pos, int depth = 0) {
        UiSprite* s = make<UiSprite>(name, pos, {100, 100}, depth);
        UiButton* b = s->gameObject().addComponent<UiButton>();
        b->onPress = [this, name](bool p) { log.push_back(name + (p ? " down" : " up")); };
        b->onClick = [this, name] { log.push_back(name + " click"); };
        b->onDrag = [this, name](const UiPointerEvent& e) {
            log.push_back(name + " drag over " + (e.over ? e.over->name() : std::string("none")));
        };
        return b;
    }
};

TEST_F(ButtonTest, TapPressesReleasesAndClicks) {
    button("A", {0, 0});
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A up", "A click"}));
}

// Both edges of the touch arrive in a single input update. The button must still report the full
// sequence, or a tap shorter than a frame would be lost.
TEST_F(ButtonTest, DownAndUpInOneFrameIsStillATap) {
    button("A", {0, 0});
    at([this](InputState& in) {
        in.touchDown(0, px({0, 0}));
        in.touchUp(0, px({0, 0}));
    });
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A up", "A click"}));
}

// The finger lifts at x = 300, well past the button's edge at 50. The release is still delivered,
// so whatever the press started can end, but no click follows.
TEST_F(ButtonTest, ReleasingElsewhereDoesNotClick) {
    button("A", {0, 0});
    down({0, 0});
    move({300, 0});
    up({300, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"A down", "A drag over none", "A up"}));
}

// The steering buttons: a thumb that goes down on the left button and slides onto the right one
// keeps delivering to the left button, naming what it is over, and releases the left one there.
TEST_F(ButtonTest, SlidingFromOneSteeringButtonOntoTheOther) {
    // The left button spans x from −150 to −50 and the right one from 50 to 150, so −60 is still
    // on the left, 110 still on the right and 0 on neither. The right button logs nothing, not
    // even a click when the finger lifts over it.
    button("LeftButton", {-100, -250});
    button("RightButton", {100, -250});
    down({-100, -250});
    move({-60, -250});
    move({100, -250});
    move({110, -240});
    move({0, -250});  // the gap between them
    move({100, -250});
    up({100, -250});
    EXPECT_EQ(log, (std::vector<std::string>{"LeftButton down", "LeftButton drag over LeftButton",
                                             "LeftButton drag over RightButton", "LeftButton drag over RightButton",
                                             "LeftButton drag over none", "LeftButton drag over RightButton",
                                             "LeftButton up"}));
}

TEST_F(ButtonTest, PressAndDragCarryTheTouchPosition) {
    UiButton* picker = button("MyColorPicker", {0, 0});
    std::vector<Vec2> at;
    picker->onPress = [&](bool p) {
        // onPress carries only a bool, so the position comes from lastTouch. The release is not
        // recorded, which leaves two entries: the press and the one move.
        if (p) at.push_back(picker->lastTouch().position);
    };
    picker->onDrag = [&](const UiPointerEvent& e) { at.push_back(e.position); };
    down({-20, 10});
    move({30, -40});
    up({30, -40});
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0].x, -20, 1e-3);
    EXPECT_NEAR(at[0].y, 10, 1e-3);
    EXPECT_NEAR(at[1].x, 30, 1e-3);
    EXPECT_NEAR(at[1].y, -40, 1e-3);
}

// The steering pair as the race builds it: each button's drag handler presses whichever button the
// thumb is over and releases the other; the left button's release also releases the right one.
struct Steer : Component {
    // Set after addComponent: awake only installs the callbacks, and those read other and log when
    // a touch arrives.
    Steer* other = nullptr;
    // overOther and overThis remember which button the last drag was on, so the pair switches when
    // the thumb enters a button and not again on further drags there.
    bool held = false, overOther = false, overThis = false;
    std::vector<std::string>* log = nullptr;
    void press(bool p) {
        held = p;
        log->push_back(gameObject().name() + (p ? " on" : " off"));
    }
    // Needs the UiButton to be on the object already, since its callbacks are assigned here.
    void awake() override {
        UiButton* b = getComponent<UiButton>();
        b->onPress = [this](bool p) {
            press(p);
            // The release reaches the button where the touch began, even with the thumb over the
            // other one. The other button gets no release of its own, so it is let go here.
            if (!p && overOther) {
                other->press(false);
                overOther = false;
            }
        };
        b->onDrag = [this](const UiPointerEvent& e) {
            if (e.over == &gameObject()) {
                if (!overThis) {
                    press(true);
                    other->press(false);
                }
                overOther = false;
                overThis = true;
            } else if (e.over == &other->gameObject()) {
                if (overOther) return;
                other->press(true);
                press(false);
                overOther = true;
                overThis = false;
            } else {
                // Over neither button both are let go, and both flags are cleared so that entering
                // either one counts as new.
                other->press(false);
                press(false);
                overOther = overThis = false;
            }
        };
    }
};

TEST_F(ButtonTest, SlidingOntoTheOtherSteeringButtonAndReleasingThereLeavesBothReleased) {
    UiSprite* l = make<UiSprite>("LeftButton", {-100, -250}, {100, 100});
    UiSprite* r = make<UiSprite>("RightButton", {100, -250}, {100, 100});
    l->gameObject().addComponent<UiButton>();
    r->gameObject().addComponent<UiButton>();
    Steer* left = l->gameObject().addComponent<Steer>();
    Steer* right = r->gameObject().addComponent<Steer>();
    left->other = right;
    right->other = left;
    left->log = right->log = &log;
    down({-100, -250});
    move({100, -250});
    EXPECT_TRUE(right->held);
    EXPECT_FALSE(left->held);
    up({100, -250});
    EXPECT_FALSE(left->held);
    EXPECT_FALSE(right->held);
    // The slide turns the right button on and then the left one off. The release goes to the left
    // button, which logs off a second time before overOther makes it let go of the right one.
    EXPECT_EQ(log, (std::vector<std::string>{"LeftButton on", "RightButton on", "LeftButton off", "LeftButton off",
                                             "RightButton off"}));
}

// Each touch id keeps its own pressed button. Each finger lifts over the button it pressed, so
// both buttons click.
TEST_F(ButtonTest, TwoFingersPressTwoButtonsIndependently) {
    button("Gas", {300, -250});
    button("Left", {-300, -250});
    down({300, -250}, 1);
    down({-300, -250}, 2);
    up({300, -250}, 1);
    up({-300, -250}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Gas down", "Left down", "Gas up", "Gas click", "Left up",
                                             "Left click"}));
}

struct Receiver : Component {
    std::vector<std::string>* log = nullptr;
    void awake() override {
        // The click handler's argument is the sending button's object; a null result from argAs is
        // logged as a question mark.
        bindHandler("pausePressed", [this](const HandlerArg& a) {
            const auto* sender = argAs<GameObject*>(a);
            log->push_back("pausePressed from " + (sender ? (*sender)->name() : std::string("?")));
        });
        // A press handler gets the pressed state as a bool and is called on both press and
        // release. The result is dereferenced directly, so this name must be bound to press events
        // only.
        bindHandler("gasPressed", [this](const HandlerArg& a) {
            log->push_back(std::string("gasPressed ") + (*argAs<bool>(a) ? "true" : "false"));
        });
    }
};

TEST_F(ButtonTest, HandlersByNameOnATargetGetTheSender) {
    GameObject* hud = world.createObject("HUDManager");
    hud->addComponent<Receiver>()->log = &log;
    UiButton* pause = button("Pause_Button", {0, 200});
    pause->setClickHandler(hud, "pausePressed");
    UiButton* gas = button("Button_GAS", {0, -200});
    gas->setPressHandler(hud, "gasPressed");
    tap({0, 200});
    tap({0, -200});
    // The button's own callback runs before the named handler for the same event: "click" comes
    // before "pausePressed", and "down" before "gasPressed true".
    EXPECT_EQ(log, (std::vector<std::string>{"Pause_Button down", "Pause_Button up", "Pause_Button click",
                                             "pausePressed from Pause_Button", "Button_GAS down",
                                             "gasPressed true", "Button_GAS up", "gasPressed false",
                                             "Button_GAS click"}));
}

// The button outlives the object its handler points to. Its own callbacks must go on working while
// the named call is dropped.
TEST_F(ButtonTest, ATargetDestroyedBeforeTheClickIsSkipped) {
    GameObject* hud = world.createObject("HUDManager");
    hud->addComponent<Receiver>()->log = &log;
    button("Pause_Button", {0, 0})->setClickHandler(hud, "pausePressed");
    world.destroy(hud);
    tw.frames(1);
    tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Pause_Button down", "Pause_Button up", "Pause_Button click"}));
}

TEST_F(ButtonTest, DisabledButtonLetsTouchesThroughAndLooksDisabled) {
    button("Under", {0, 0}, 0);
    UiButton* top = button("Top", {0, 0}, 5);
    // Read before disabling, so the test can show that enabling brings the original colour back
    // and does not leave the disabled one.
    const Color normal = top->widget()->color();
    top->setIsEnabled(false);
    EXPECT_EQ(top->widget()->color(), top->disabledColor);
    tap({0, 0});
    top->setIsEnabled(true);
    EXPECT_EQ(top->widget()->color(), normal);
    tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Under down", "Under up", "Under click", "Top down", "Top up",
                                             "Top click"}));
}

// The touch area and the enabled state are separate switches: turning the first off leaves
// isEnabled true.
TEST_F(ButtonTest, SwitchedOffTouchAreaIgnoresTouchesWhileEnabled) {
    UiButton* b = button("Showroom_Back", {0, 0});
    b->setTouchAreaEnabled(false);
    tap({0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(b->isEnabled());
    b->setTouchAreaEnabled(true);
    tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Showroom_Back down", "Showroom_Back up", "Showroom_Back click"}));
}

// Hiding ends the hold without an "up" or a click. Showing the button again must not deliver the
// old release late, so the second "Brake down" starts a complete new tap.
TEST_F(ButtonTest, AButtonHiddenWhileHeldGetsNoMoreEvents) {
    UiButton* b = button("Brake", {0, 0});
    down({0, 0});
    b->gameObject().setActive(false);
    move({10, 0});
    up({10, 0});
    b->gameObject().setActive(true);
    tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Brake down", "Brake down", "Brake up", "Brake click"}));
}

// The finger is still down when its button goes away. The later move and release must not reach
// the destroyed object, so the log stops at the press.
TEST_F(ButtonTest, DestroyedWhileHeldIsForgotten) {
    UiButton* b = button("Brake", {0, 0});
    down({0, 0});
    world.destroy(&b->gameObject());
    move({10, 0});
    up({10, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Brake down"}));
}

}  // namespace
}  // namespace cc::test
