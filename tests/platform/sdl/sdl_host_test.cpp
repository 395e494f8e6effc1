// The window host's input and lifecycle: SDL events pushed into its queue come out as the
// device-neutral input state and as application pause notifications.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <SDL.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/gl_test_host.h"

namespace cc {
namespace {

// Keeps the notifications in order, so a test can check both their values and how often they came.
struct PauseRecorder : Component {
    std::vector<bool> seen;
    void onApplicationPause(bool paused) override { seen.push_back(paused); }
};

class SdlHostTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        host = test::makeGlTestHost(160, 120, error);
        if (!host) CC_MISSING("gl", "no window: " << error);
        world = std::make_unique<World>(*host, 1);
    }
    // The world was built on *host and must go first. If SetUp left before creating the world,
    // both resets still work on empty pointers.
    void TearDown() override {
        world.reset();
        host.reset();
    }
    // Pushing only queues the event. A test sees its effect after the next frame(), and events
    // pushed before one frame() arrive together in that frame.
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void key(SDL_Scancode sc, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Only the scancode is filled in; the keycode stays zero, so the mapping under test has to
        // work from the physical key.
        e.key.keysym.scancode = sc;
        push(e);
    }
    void windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = Uint8(id);
        push(e);
    }
    void frame() { world->frame(1.0 / 60.0); }

    std::unique_ptr<SdlHost> host;
    std::unique_ptr<World> world;
};

TEST_F(SdlHostTest, KeysArriveWithDownHeldAndUp) {
    key(SDL_SCANCODE_LEFT, true);
    key(SDL_SCANCODE_ESCAPE, true);
    frame();
    InputState& in = world->input();
    EXPECT_TRUE(in.getKeyDown(Key::Left));
    EXPECT_TRUE(in.getKey(Key::Left));
    EXPECT_TRUE(in.getKeyDown(Key::Back));
    key(SDL_SCANCODE_LEFT, false);
    frame();
    EXPECT_FALSE(in.getKey(Key::Left));
    EXPECT_TRUE(in.getKeyUp(Key::Left));
    // Only Left was released, so Back stays held into the second frame without a new event.
    EXPECT_TRUE(in.getKey(Key::Back));
}

TEST_F(SdlHostTest, MouseIsTouchZeroInPixelsFromTheBottom) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    e.button.y = 20;
    push(e);
    frame();
    const ScreenInfo s = host->screen();
    const Touch* t = world->input().touch(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(t->position.x, 40.0f * float(s.width) / 160.0f);
    // SDL counts y from the top of the window, touches from the bottom of the screen in pixels.
    // With a 160 × 120 screen the click at (40, 20) becomes (40, 100); with a 320 × 240 one it
    // becomes (80, 200).
    EXPECT_FLOAT_EQ(t->position.y, float(s.height) - 20.0f * float(s.height) / 120.0f);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    frame();
    // The touch must still be there in the frame of its release, carrying the Ended phase, so that
    // game code can react to it.
    ASSERT_NE(world->input().touch(0), nullptr);
    EXPECT_EQ(world->input().touch(0)->phase, TouchPhase::Ended);
}

TEST_F(SdlHostTest, FocusLossAndReturnReachComponentsOnce) {
    auto* rec = world->createObject("rec")->addComponent<PauseRecorder>();
    key(SDL_SCANCODE_UP, true);
    frame();
    // Losing focus and being minimized arrive in one frame but count as a single pause. The return
    // is spread over two frames and still gives a single resume, hence exactly {true, false}.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    frame();
    // No key-up event was pushed for Up; the release comes from the loss of focus itself.
    EXPECT_FALSE(world->input().getKey(Key::Up)) << "keys held when focus goes are let go";
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    frame();
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    EXPECT_EQ(rec->seen, (std::vector<bool>{true, false}));
}

TEST_F(SdlHostTest, QuitEndsTheLoopAndUrlsAreChecked) {
    // Two schemes that are refused, then an https address refused for the space in it.
    EXPECT_FALSE(host->openUrl("file:///etc/passwd"));
    EXPECT_FALSE(host->openUrl("javascript:alert(1)"));
    EXPECT_FALSE(host->openUrl("https://example.com/a b"));
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    frame();
    EXPECT_FALSE(host->running());
}

// These mappings are free functions, so the test needs neither a window nor the fixture.
TEST(SdlInputMapping, KeysControllerButtonsAndSticks) {
    struct Case {
        SDL_Scancode sc;
        Key key;
    };
    // Escape and the AC_BACK key share Key::Back. Z has no mapping and gives Key::Count, which
    // stands for no key.
    const Case keys[] = {{SDL_SCANCODE_LEFT, Key::Left},       {SDL_SCANCODE_RIGHT, Key::Right},
                         {SDL_SCANCODE_UP, Key::Up},           {SDL_SCANCODE_DOWN, Key::Down},
                         {SDL_SCANCODE_ESCAPE, Key::Back},     {SDL_SCANCODE_AC_BACK, Key::Back},
                         {SDL_SCANCODE_RETURN, Key::Confirm},  {SDL_SCANCODE_F11, Key::FullscreenToggle},
                         {SDL_SCANCODE_Q, Key::TiltLeft},      {SDL_SCANCODE_E, Key::TiltRight},
                         {SDL_SCANCODE_Z, Key::Count}};
    for (const Case& c : keys) EXPECT_EQ(keyForScancode(c.sc), c.key) << SDL_GetScancodeName(c.sc);
    EXPECT_EQ(keyForControllerButton(SDL_CONTROLLER_BUTTON_A), Key::Confirm);
    EXPECT_EQ(keyForControllerButton(SDL_CONTROLLER_BUTTON_B), Key::Back);
    EXPECT_EQ(keyForControllerButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Key::Left);
    EXPECT_FLOAT_EQ(stickValue(0), 0);
    EXPECT_FLOAT_EQ(stickValue(4000), 0) << "inside the dead zone";
    EXPECT_FLOAT_EQ(stickValue(32767), 1);
    // The negative end reaches one step further than the positive, yet the result must be -1 and
    // not slightly beyond it.
    EXPECT_FLOAT_EQ(stickValue(-32768), -1);
    // Travel outside the 0.15 dead zone is stretched to the full range, so the value grows from 0
    // without a jump at the edge. Half deflection gives 0.35 / 0.85, about 0.41.
    EXPECT_NEAR(stickValue(16384), (0.5f - 0.15f) / 0.85f, 1e-3f);
}

}  // namespace
}  // namespace cc
