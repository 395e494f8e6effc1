/*
 * Checks how keys, tilt, touches, on-screen controls and a controller's axes turn into the car's
 * steering, gas and brake. Input is written straight into the world, scheduled for a coming frame,
 * or sent to a button as a message; the result is then read from the car's public fields. Which
 * source counts depends on the static controller and acceleration modes. The scene's constructor
 * sets the controller mode to DIGITAL, so a test must choose its own scheme after building the
 * scene.
 */
#include "car/player_controls.h"

#include <gtest/gtest.h>

#include "car/control_buttons.h"
#include "car/steering_controller.h"
#include "car_scene.h"
#include "race/hud_manager.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

// The steering is six times the tilt beyond the calibrated rest, held within ±1: 1/12 below rest
// gives -0.5, 1/6 above gives 1, and 0.9 would give 5.4 but stops at 1.
TEST(PlayerControls, TiltIsCalibratedAndClamped) {
    const struct { float acc, calib, horizontal; } cases[] = {
        {0.1f, 0.1f, 0}, {0.1f + 1.0f / 6, 0.1f, 1}, {0.1f - 1.0f / 12, 0.1f, -0.5f}, {0.9f, 0, 1}, {-0.9f, 0, -1}};
    for (auto c : cases) EXPECT_NEAR(PlayerControls::tiltSteer(c.acc, c.calib), c.horizontal, 1e-5) << c.acc;
}

// Buttons ramp at 6 per second, may overshoot ±1 by one step, and return to 0 without passing it.
TEST(PlayerControls, ButtonSteeringRamps) {
    const float dt = 1.0f / 60;
    // One step is 6/60 = 0.1. From 0.95 it goes to 1.05 and then adds nothing more, and 0.05 falls
    // to 0 instead of -0.05. Both buttons together count as none, so 0.3 drops to 0.2.
    const struct { float from; bool left, right; float to; } cases[] = {
        {0, false, true, 0.1f},  {0.95f, false, true, 1.05f}, {1.05f, false, true, 1.05f}, {-0.95f, true, false, -1.05f},
        {0.05f, false, false, 0}, {-0.3f, false, false, -0.2f}, {0.3f, true, true, 0.2f},   {0, true, true, 0}};
    for (auto c : cases)
        EXPECT_NEAR(PlayerControls::buttonSteer(c.from, c.left, c.right, dt), c.to, 1e-5) << c.from;
}

TEST(PlayerControls, ArrowKeysSwitchToButtonSteering) {
    CarScene s;
    GameStateManager::controllerMode = ControllerMode::ANALOG;
    // Six times 0.1 is 0.6 when uncalibrated, enough to pass the 0.5 checked below.
    s.w.input().acceleration.x = 0.1f;
    s.tw.frames(1);
    EXPECT_GT(s.car->horizontal, 0.5f);  // tilt steers
    // Scheduled input is tied to a frame number; frameCount + 1 is the frame that the next
    // frames(1) runs.
    s.tw.host.scheduleInput(s.w.time().frameCount + 1, [](InputState& in) { in.setKey(Key::Left, true); });
    s.tw.frames(1);
    EXPECT_EQ(GameStateManager::controllerMode, ControllerMode::DIGITAL);
    EXPECT_TRUE(s.car->leftPressed);
    // The tilt is still 0.1 to the right, so reaching full left shows that it no longer steers.
    // The ramp may overshoot by a step, hence the check for -1 or less.
    s.tw.frames(30);
    EXPECT_LE(s.car->horizontal, -1.0f);
}

TEST(PlayerControls, AutoAccelerationKeepsTheGasOn) {
    CarScene s;
    GameStateManager::accelerationMode = AccelerationMode::AUTO;
    // Read once, because frameCount moves on as frames run: f + 1 and f + 2 are the two frames
    // stepped below.
    const int64_t f = s.w.time().frameCount;
    s.tw.host.scheduleInput(f + 1, [](InputState& in) { in.setKey(Key::Up, true); });
    s.tw.host.scheduleInput(f + 2, [](InputState& in) { in.setKey(Key::Up, false); });
    s.tw.frames(2);
    EXPECT_FALSE(s.car->gasPressed);  // released this frame
    s.tw.frames(1);
    EXPECT_TRUE(s.car->gasPressed);   // set again the next
}

// A key released while the car is switched off after a crash must not stay pressed when it comes back.
TEST(PlayerControls, KeysChangedWhileTheCarIsOffCountWhenItComesBack) {
    CarScene s;
    const int64_t f = s.w.time().frameCount;
    s.tw.host.scheduleInput(f + 1, [](InputState& in) { in.setKey(Key::Up, true); });
    s.tw.frames(1);
    ASSERT_TRUE(s.car->gasPressed);
    s.car->setEnabled(false);
    // The car is switched off after frame f + 1 and the next five frames run without it, so it
    // misses both the release and the press at f + 3. On its return it has to go by which keys are
    // held, not by their changes.
    s.tw.host.scheduleInput(f + 3, [](InputState& in) {
        in.setKey(Key::Up, false);
        in.setKey(Key::Left, true);
    });
    s.tw.frames(5);
    s.car->setEnabled(true);
    s.tw.frames(1);
    EXPECT_FALSE(s.car->gasPressed);
    EXPECT_TRUE(s.car->leftPressed);
}

// A controller's stick steers as far as it is pushed in every scheme and, let go, the buttons' ramp
// takes the wheels back; its triggers give gas and brake past half, as the up and down keys do.
TEST(PlayerControls, AControllersStickAndTriggersDriveTheCar) {
    for (const ControllerMode mode : {ControllerMode::DIGITAL, ControllerMode::ANALOG, ControllerMode::WHEEL}) {
        SCOPED_TRACE(test::enumName(mode));
        CarScene s;
        GameStateManager::controllerMode = mode;
        // With AUTO the gas would come back by itself, and the check that 0.3 on the trigger gives
        // none would fail.
        GameStateManager::accelerationMode = AccelerationMode::MANUAL;
        const int64_t f = s.w.time().frameCount;
        s.tw.host.scheduleInput(f + 1, [](InputState& in) {
            in.axisSteer = -0.6f;
            in.axisGas = 0.8f;
        });
        s.tw.frames(1);
        EXPECT_FLOAT_EQ(s.car->horizontal, -0.6f);
        EXPECT_TRUE(s.car->gasPressed);
        EXPECT_FALSE(s.car->brakePressed);
        // The gas falls below half and the brake rises above it in the same frame, so both flags
        // must swap at once.
        s.tw.host.scheduleInput(f + 2, [](InputState& in) {
            in.axisSteer = 1;
            in.axisGas = 0.3f;
            in.axisBrake = 0.9f;
        });
        s.tw.frames(1);
        EXPECT_FLOAT_EQ(s.car->horizontal, 1);
        EXPECT_FALSE(s.car->gasPressed);
        EXPECT_TRUE(s.car->brakePressed);
        s.tw.host.scheduleInput(f + 3, [](InputState& in) { in.axisSteer = in.axisGas = in.axisBrake = 0; });
        s.tw.frames(1);
        EXPECT_FALSE(s.car->brakePressed);
        // Unlike the arrow keys, which switch to DIGITAL, the stick leaves the chosen scheme
        // alone.
        EXPECT_EQ(GameStateManager::controllerMode, mode) << "the scheme stays";
        if (mode == ControllerMode::DIGITAL) {
            // One ramp step from the stick's last value: 1 - 0.1 = 0.9, already in the frame in
            // which it is let go.
            EXPECT_NEAR(s.car->horizontal, 0.9f, 1e-4f) << "the ramp takes over from the stick";
        }
    }
}

// A touch point in pixels, with y counted up from the bottom edge, and the pedals it should press.
struct ZoneCase {
    float x, y;
    bool gas, brake;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ZoneCase. Only the point is printed, so two cases with the same point would look alike.
void PrintTo(const ZoneCase& c, std::ostream* os) { test::printCase(os, "x", c.x, "y", c.y); }
class TouchZones : public testing::TestWithParam<ZoneCase> {};

// 1280 × 720: brake below 252 on the left, gas below 288 on the right, nothing on the middle line.
TEST_P(TouchZones, LowerCornersGiveGasAndBrake) {
    CarScene s;
    GameStateManager::controllerMode = ControllerMode::ANALOG;
    s.running();
    const ZoneCase c = GetParam();
    s.w.input().touchDown(1, {c.x, c.y});
    // Called directly, without running a frame, so that nothing but the zones can set the pedals.
    PlayerControls::readTouchZones(*s.car, s.w.input());
    EXPECT_EQ(s.car->gasPressed, c.gas);
    EXPECT_EQ(s.car->brakePressed, c.brake);
}
// The points sit close to the edges: 251 brakes and 253 does not, 287 gives gas and 300 does not.
// At x 640 neither pedal answers although y is low enough for both, while 639 already brakes.
INSTANTIATE_TEST_SUITE_P(Zones, TouchZones,
                         testing::Values(ZoneCase{100, 100, false, true}, ZoneCase{1000, 100, true, false},
                                         ZoneCase{640, 100, false, false}, ZoneCase{100, 251, false, true},
                                         ZoneCase{100, 253, false, false}, ZoneCase{1000, 287, true, false},
                                         ZoneCase{1000, 300, false, false}, ZoneCase{639, 10, false, true}), test::PrintedCaseName());

// A held touch adds one to the counter in each physics step, where the brake button adds one per
// press. The counter is static, so only its growth is compared.
TEST(PlayerControls, TouchZoneBrakingCountsEveryStep) {
    CarScene s;
    GameStateManager::controllerMode = ControllerMode::ANALOG;
    s.running();
    s.w.input().touchDown(1, {100, 100});
    const int before = GameStateManager::timesBrakePressed;
    const int64_t steps = s.w.time().physicsStepCount;
    s.tw.seconds(0.5);
    EXPECT_EQ(GameStateManager::timesBrakePressed - before, int(s.w.time().physicsStepCount - steps));
    GameStateManager::controllerMode = ControllerMode::DIGITAL;  // zones are only read with tilt + manual
    // The finger is still down in the brake zone. Clearing the flag by hand shows whether the
    // zones would set it again.
    s.car->brakePressed = false;
    s.tw.frames(3);
    EXPECT_FALSE(s.car->brakePressed);
}

struct WheelScene : CarScene {
    SteeringController* wheel = nullptr;
    // The base constructor has already started the car, before this wheel existed, so the car's
    // start is run once more. The scheme is switched last, when both ends are in place.
    WheelScene() {
        GameObject* o = w.createObject("SteeringController");
        wheel = o->addComponent<SteeringController>();
        s().car->myStart();  // finds the wheel
        tw.frames(1);
        GameStateManager::controllerMode = ControllerMode::WHEEL;
    }
    CarScene& s() { return *this; }
};

// 720 pixels high, no dpi: scaler 1.3, radius 143, centre 50 + 143.
TEST(Wheel, SteersByTheTouchOffsetFromTheCentre) {
    // Without a dpi the scaler goes by the screen height in steps; with one it is computed from
    // it, here 5 * 160 * 0.6 / 768 = 0.625.
    EXPECT_FLOAT_EQ(SteeringController::magicScalerFor(480, 0), 0.85f);
    EXPECT_FLOAT_EQ(SteeringController::magicScalerFor(500, 0), 1.3f);
    EXPECT_FLOAT_EQ(SteeringController::magicScalerFor(800, 0), 1.7f);
    EXPECT_FLOAT_EQ(SteeringController::magicScalerFor(720, 160), 5 * 160 * 0.6f / 768);
    // The centre is at 193 and the radius is 143, so 336 is full right and 264.5, 71.5 from the
    // centre, is half. A touch at 600 is far outside and is held at 1.
    const struct { float x, y, axis; } cases[] = {{193, 50, 0}, {336, 50, 1}, {264.5f, 50, 0.5f}, {50, 50, -1}, {600, 50, 1}};
    for (auto c : cases) {
        WheelScene ws;
        ws.w.input().touchDown(1, {c.x, c.y});
        ws.tw.frames(1);
        EXPECT_NEAR(ws.wheel->getHorizontal(), c.axis, 1e-4) << c.x;
        ws.tw.frames(1);  // the car reads the wheel the frame after it moved
        EXPECT_NEAR(ws.car->horizontal, c.axis, 1e-4) << c.x;
    }
}

TEST(Wheel, ReturnsToCentreExponentiallyOutsideItsZone) {
    WheelScene ws;
    ws.w.input().touchDown(1, {336, 50});
    ws.tw.frames(1);
    ASSERT_FLOAT_EQ(ws.wheel->getHorizontal(), 1);
    // The finger stays down but has left the zone, so it no longer holds the wheel.
    ws.w.input().touchMove(1, {336, 400});  // above the zone
    ws.tw.frames(1);
    EXPECT_NEAR(ws.wheel->getHorizontal(), 1 - 7.0f / 60, 1e-4);
    ws.tw.frames(59);
    // Each frame keeps 1 - 7/60, about 0.883, of the angle. After 60 frames about 0.0006 is left,
    // so the wheel is practically centred.
    EXPECT_NEAR(ws.wheel->getHorizontal(), std::pow(1 - 7.0f / 60, 60.0f), 1e-3);
}

struct ButtonScene : CarScene {
    HUDManager* hud = nullptr;
    LeftButton* left = nullptr;
    RightButton* right = nullptr;
    GameObject* brake = nullptr;
    // Each steering button is given the other's object, so that it can tell when a finger slides
    // onto it. The game is not set running here; a test that needs that calls running().
    ButtonScene() {
        hud = w.createObject("HUDManager")->addComponent<HUDManager>();
        GameObject* l = w.createObject("Button_LEFT");
        GameObject* r = w.createObject("Button_RIGHT");
        left = l->addComponent<LeftButton>();
        right = r->addComponent<RightButton>();
        left->rightButton = r;
        right->leftButton = l;
        brake = w.createObject("Button_BRAKE");
        brake->addComponent<BrakeButton>();
        tw.frames(1);
    }
};

// The messages keep going to the left button, where the press began, even while the finger is over
// the right one. OnDrag is told which object is under the finger, and the left button has to set
// and clear the flags of both sides.
TEST(ControlButtons, SlidingBetweenTheSteeringButtons) {
    ButtonScene b;
    auto state = [&] { return std::pair(b.car->leftPressed, b.car->rightPressed); };
    std::vector<std::pair<bool, bool>> seen;
    b.left->gameObject().sendMessage("OnPress", true);
    seen.push_back(state());
    b.left->OnDrag(&b.left->gameObject());
    seen.push_back(state());
    b.left->OnDrag(&b.right->gameObject());  // slid onto the right button
    seen.push_back(state());
    b.left->OnDrag(&b.right->gameObject());
    seen.push_back(state());
    b.left->OnDrag(nullptr);                 // off both
    seen.push_back(state());
    b.left->OnDrag(&b.right->gameObject());
    // The right side is pressed at this moment, so the left button's release must clear it too, or
    // the car would go on steering right.
    b.left->gameObject().sendMessage("OnPress", false);  // released over the right button
    seen.push_back(state());
    using P = std::pair<bool, bool>;
    EXPECT_EQ(seen, (std::vector<P>{P{true, false}, P{true, false}, P{false, true}, P{false, true}, P{false, false},
                                    P{false, false}}));
    // Left set, this would carry the old slide over into the next press.
    EXPECT_FALSE(b.left->overRight);
}

TEST(ControlButtons, BrakeButtonCountsPressesWhileRunning) {
    ButtonScene b;
    const int before = GameStateManager::timesBrakePressed;
    // The count goes up on a press and only while the game is running: this pair adds nothing, and
    // the later pair adds one, not two.
    b.brake->sendMessage("OnPress", true);
    b.brake->sendMessage("OnPress", false);
    EXPECT_EQ(GameStateManager::timesBrakePressed, before);  // not running yet
    b.running();
    b.brake->sendMessage("OnPress", true);
    EXPECT_TRUE(b.car->brakePressed);
    b.brake->sendMessage("OnPress", false);
    EXPECT_FALSE(b.car->brakePressed);
    EXPECT_EQ(GameStateManager::timesBrakePressed, before + 1);
}

TEST(ControlPanels, SwitchShowsTheSchemesControls) {
    ButtonScene b;
    // The index of a name is its bit in the masks below, counted from the right. So 0b0001100
    // means bits 2 and 3, digitalSteerPanel and digitalGasBrakePanel.
    const char* names[7] = {"analogSteerPanel",         "button_brakeForAutoAccAnalog", "digitalSteerPanel",
                            "digitalGasBrakePanel",     "digitalSteerAutoAccPanel",     "button_brakeForAutoAccDigital",
                            "wheelSteerPanel"};
    GameObject* panels[7];
    for (int i = 0; i < 7; ++i) panels[i] = b.w.createObject(names[i]);
    // The HUD had its first start in the scene's constructor, before these panels existed, so it
    // is started again to pick them up.
    b.hud->start();
    const struct { ControllerMode c; AccelerationMode a; unsigned shown; } cases[] = {
        {ControllerMode::ANALOG, AccelerationMode::MANUAL, 0b0000001},
        {ControllerMode::ANALOG, AccelerationMode::AUTO, 0b0000010},
        {ControllerMode::DIGITAL, AccelerationMode::MANUAL, 0b0001100},
        {ControllerMode::DIGITAL, AccelerationMode::AUTO, 0b0110000},
        {ControllerMode::WHEEL, AccelerationMode::MANUAL, 0b1001000},
        {ControllerMode::WHEEL, AccelerationMode::AUTO, 0b1100000}};
    // The cases share one scene, so each one also checks that the panels of the scheme before it
    // are hidden again.
    for (auto c : cases) {
        // Both pedals are held down before the switch to show that it lets go of them, since the
        // button that was pressed may vanish with its panel. Under AUTO the gas must be on
        // afterwards.
        b.car->gasPressed = b.car->brakePressed = true;
        b.hud->SwitchSteeringPanelTo(c.c, c.a);
        unsigned shown = 0;
        for (int i = 0; i < 7; ++i) shown |= panels[i]->activeSelf() ? 1u << i : 0u;
        EXPECT_EQ(shown, c.shown) << int(c.c) << int(c.a);
        EXPECT_FALSE(b.car->brakePressed);
        EXPECT_EQ(b.car->gasPressed, c.a == AccelerationMode::AUTO);
        EXPECT_EQ(GameStateManager::controllerMode, c.c);
        EXPECT_EQ(GameStateManager::accelerationMode, c.a);
    }
}

}  // namespace
}  // namespace cc::test
