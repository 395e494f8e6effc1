// The run's host: a script's background, resume and end reach the game in their frames, frame
// times come from the script, the bot's keys are pressed last and left out of the recording.

#include "tools/script/scripted_host.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"

namespace cc {
namespace {

class Watcher : public Component {
public:
    std::vector<std::string> log;
    void onApplicationPause(bool paused) override {
        log.push_back(std::string(paused ? "background@" : "resume@") + std::to_string(time().frameCount));
    }
    void update() override {
        if (world().input().getKeyDown(Key::Horn)) log.push_back("horn@" + std::to_string(time().frameCount));
    }
};

struct HostedRun {
    HostedRun() : host(device), world(host, 1) {
        host.attach(world);
        watcher = world.createObject("Watcher")->addComponent<Watcher>();
    }
    // Frames until the world is asked to quit (at most n).
    int64_t untilQuit(int n) {
        for (int i = 0; i < n && !world.quitRequested(); ++i) world.frame(host.frameDelta(1.0 / 60.0));
        return world.time().frameCount;
    }
    HeadlessHost device;
    ScriptedHost host;
    World world;
    Watcher* watcher = nullptr;
};

InputScript parse(const char* text) {
    ScriptParseResult r = parseInputScript(text);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.script;
}

TEST(ScriptedHost, BackgroundResumeAndEndArriveInTheirFramesAndAreRecorded) {
    HostedRun r;
    r.host.record({});
    r.host.play(parse("3 background\n5 resume\n6 key down horn\n7 end\n"));
    EXPECT_EQ(r.untilQuit(100), 7);
    EXPECT_EQ(r.watcher->log, (std::vector<std::string>{"background@3", "resume@5", "horn@6"}));
    EXPECT_TRUE(r.host.scriptEnded());
    // The recording says the same, and played again does the same.
    const InputScript rec = r.host.recordingScript();
    EXPECT_EQ(formatInputScript(rec).substr(formatInputScript(rec).find('\n') + 1),
              "3 background\n5 resume\n6 key down horn\n7 end\n");
    HostedRun again;
    again.host.play(rec);
    EXPECT_EQ(again.untilQuit(100), 7);
    EXPECT_EQ(again.watcher->log, r.watcher->log);
}

TEST(ScriptedHost, FrameTimesComeFromTheScriptAndAreRecorded) {
    HostedRun r;
    r.host.record({});
    r.host.play(parse("2 dt 0.05\n"));
    r.world.frame(r.host.frameDelta(1.0 / 60.0));
    r.world.frame(r.host.frameDelta(1.0 / 60.0));  // frame 2: the script's 0.05
    r.world.frame(r.host.frameDelta(0.02));        // frame 3: a window's measured time, recorded
    EXPECT_NEAR(r.world.time().realtimeSinceStartup, 1.0 / 60 + 0.05 + 0.02, 1e-12);
    // Every frame time that is not the headless tick is in the recording, the script's too.
    const InputScript rec = r.host.recordingScript();
    std::string text = formatInputScript(rec);
    EXPECT_EQ(text.substr(text.find('\n') + 1), "2 dt 0.05\n3 dt 0.02\n3 end\n");

    // Played again and recorded again, the script's frame time stays in the new recording.
    HostedRun again;
    again.host.record({});
    again.host.play(rec);
    for (int i = 0; i < 3; ++i) again.world.frame(again.host.frameDelta(1.0 / 60.0));
    EXPECT_EQ(again.world.time().realtimeSinceStartup, r.world.time().realtimeSinceStartup);
    EXPECT_EQ(again.host.recordingScript().events, rec.events);
}

TEST(ScriptedHost, TheBotPressesLastAndIsNotRecorded) {
    HostedRun r;
    r.host.record({});
    r.host.play(parse("2 key down left\n4 key up left\n"));
    std::vector<bool> leftSeenByBot;
    r.host.setBot([&](InputState& in) {
        leftSeenByBot.push_back(in.getKey(Key::Left));
        in.setKey(Key::Up, true);
    });
    for (int i = 0; i < 5; ++i) r.world.frame(r.host.frameDelta(1.0 / 60.0));
    EXPECT_EQ(leftSeenByBot, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_TRUE(r.world.input().getKey(Key::Up));
    std::string text = formatInputScript(r.host.recordingScript());
    text = text.substr(text.find('\n') + 1);
    EXPECT_EQ(text, "2 key down left\n4 key up left\n5 end\n");
}

}  // namespace
}  // namespace cc
