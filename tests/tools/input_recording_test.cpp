// Recording and playing back input: what the devices did, recorded and played into a fresh input
// state, gives the same state every frame; a script taps the same buttons at any window size.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_system.h"
#include "support/case_names.h"
#include "support/test_world.h"
#include "tools/script/input_recorder.h"
#include "tools/script/script_player.h"

namespace cc {
namespace {

using Step = std::function<void(InputState&)>;

// Exactly, bit for bit.
std::string exact(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%a", double(v));
    return buf;
}

// Everything a frame's input holds that the game can read.
std::string describe(const InputState& in) {
    std::string s;
    for (const Touch& t : in.touches())
        s += "touch " + std::to_string(t.fingerId) + " phase " + std::to_string(int(t.phase)) + " at " +
             exact(t.position.x) + "," + exact(t.position.y) + "; ";
    for (size_t i = 0; i < size_t(Key::Count); ++i) {
        const Key k = Key(i);
        s += std::to_string(in.getKey(k)) + std::to_string(in.getKeyDown(k)) + std::to_string(in.getKeyUp(k));
    }
    s += " accel " + exact(in.acceleration.x) + "," + exact(in.acceleration.y) + "," + exact(in.acceleration.z) + (in.hasAccelerometer ? " real" : " none");
    s += " axes " + exact(in.axisSteer) + "," + exact(in.axisGas) + "," + exact(in.axisBrake);
    return s;
}

// One frame of a device: its events, then the bot's keys (which the recording must leave out).
struct DeviceFrame {
    Step device;
    Step bot;
};

TEST(InputRecording, PlayedBackGivesTheSameInputEveryFrame) {
    const ScreenInfo screen{1366, 771, 0};  // odd sizes: pixels that are not whole units
    const glm::vec2 a(100.25f, 700.5f), b(1365.75f, 0.125f), c(683.0f, 385.5f);
    const std::vector<DeviceFrame> frames = {
        {[&](InputState& in) { in.touchDown(0, a); }, {}},
        {[&](InputState& in) { in.touchMove(0, b); in.touchMove(0, c); }, {}},  // two moves in one frame
        {[&](InputState& in) { in.touchUp(0, c); in.touchDown(1, b); in.setKey(Key::Left, true); }, {}},
        {[&](InputState& in) { in.touchDown(2, a); in.touchMove(2, c); in.touchUp(2, b); },  // a tap within the frame
         [](InputState& in) { in.setKey(Key::Up, true); }},
        {[&](InputState& in) {
             in.setKey(Key::Back, true);  // pressed and let go within the frame
             in.setKey(Key::Back, false);
             in.setKey(Key::Left, false);
             in.setKey(Key::Left, true);  // let go and pressed again
             in.acceleration = accelerationForTilt(12.5f);
             in.hasAccelerometer = true;
         },
         [](InputState& in) { in.setKey(Key::Up, false); in.setKey(Key::Right, true); }},
        {[&](InputState& in) { in.axisSteer = -0.3f; in.axisGas = 1; in.touchUp(1, a, true); }, {}},
        {[&](InputState& in) { in.setKey(Key::Right, false); in.releaseAll(); }, {}},  // focus lost
        {[&](InputState& in) { in.touchDown(0, c); in.setKey(Key::Horn, true); }, {}},
        {{}, {}},
    };

    InputState live;
    InputRecorder recorder;
    std::vector<std::string> seen;
    for (size_t i = 0; i < frames.size(); ++i) {
        live.beginFrame();
        if (frames[i].device) frames[i].device(live);
        recorder.capture(int64_t(i + 1), live, screen);
        if (frames[i].bot) frames[i].bot(live);
        recorder.settle(live);
        seen.push_back(describe(live));
    }

    // Through the text form, as a recording file goes.
    InputScript script;
    script.events = recorder.events();
    ASSERT_GE(script.events.size(), 20u);
    const ScriptParseResult parsed = parseInputScript(formatInputScript(script));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ScriptPlayer player(parsed.script.events);
    InputState replay;
    for (size_t i = 0; i < frames.size(); ++i) {
        replay.beginFrame();
        player.play(int64_t(i + 1), replay, screen);
        if (frames[i].bot) frames[i].bot(replay);
        EXPECT_EQ(describe(replay), seen[i]) << "frame " << i + 1 << "\n" << formatInputScript(script);
    }
}

TEST(InputRecording, TheScreenPositionsOfEdgesAndCentre) {
    const ScreenInfo s{1280, 720, 0};
    auto at = [&](ScriptCoord x, ScriptCoord y) { return ScriptPlayer::toPixels(x, y, s); };
    using F = ScriptCoord::From;
    EXPECT_EQ(at({F::Centre, 0}, {F::Centre, 0}), glm::vec2(640, 360));
    EXPECT_EQ(at({F::Centre, 384}, {F::Centre, -384}), glm::vec2(640 + 360, 0));
    EXPECT_EQ(at({F::Left, 0}, {F::Top, 0}), glm::vec2(0, 720));
    EXPECT_EQ(at({F::Right, 76.8}, {F::Bottom, 76.8}), glm::vec2(1280 - 72, 72));
}

// A script in interface units and edge positions taps the same two buttons at every size: one in
// the middle of the screen, one pinned to the top-right corner as the race's pause button is.
struct ScreenCase {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class TwoButtons : public testing::TestWithParam<ScreenCase> {};

TEST_P(TwoButtons, AreTappedAtEveryWindowSize) {
    test::TestWorld tw;
    tw.host.setScreen({GetParam().width, GetParam().height, 0});
    World& w = tw.world;
    UiSystem& ui = UiSystem::ensure(w);
    std::vector<std::string> clicks;
    auto button = [&](const char* name, Transform* parent, Vec2 at) {
        GameObject* o = w.createObject(name, parent);
        o->transform().setLocalPosition({at.x, at.y, 0});
        o->addComponent<UiSprite>()->setSize({76, 76});
        o->addComponent<UiButton>()->onClick = [&clicks, name] { clicks.push_back(name); };
    };
    GameObject* corner = w.createObject("Anchor_TopRight");
    corner->addComponent<UiAnchor>()->side = UiAnchor::Side::TopRight;
    button("Pause", &corner->transform(), {-55, -50});
    button("Start", nullptr, {0, -60});

    const ScriptParseResult r = parseInputScript(
        "2 tap right-55 top-50   # the corner button\n"
        "6 tap 0 -60             # the middle one\n"
        "10 tap left+40 0        # nothing there\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ScriptPlayer player(r.script.events);
    tw.host.setInputDriver([&](InputState& in) { player.play(w.time().frameCount + 1, in, tw.host.screen()); });
    tw.frames(14);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Pause", "Start"}));
    EXPECT_EQ(ui.touchesMissed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TwoButtons,
                         testing::Values(ScreenCase{"Wide1280x720", 1280, 720}, ScreenCase{"Tablet1024x768", 1024, 768},
                                         ScreenCase{"Ultrawide2560x1080", 2560, 1080}, ScreenCase{"Small640x360", 640, 360}),
                         [](const testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cc
