#include "tools/script/scripted_host.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace cc {

namespace {

// Hears what every component hears when the application goes to the background or comes back.
class PauseListener : public Component {
public:
    ScriptedHost* host = nullptr;
    void onApplicationPause(bool paused) override {
        if (host) host->applicationPaused(paused);
    }
};

constexpr double kHeadlessTick = 1.0 / 60.0;

}  // namespace

void ScriptedHost::attach(World& world) {
    world_ = &world;
    GameObject* o = world.createObject("InputRecorder");
    o->addComponent<PauseListener>()->host = this;
    world.keepOnLoad(o);
}

void ScriptedHost::record(ScriptHeader header) {
    header_ = std::move(header);
    recording_ = true;
    recorder_.reserve(1 << 14);  // minutes of a window's frame times before the first growth
}

int64_t ScriptedHost::frameNumber() const { return world_ ? world_->time().frameCount : 0; }

double ScriptedHost::frameDelta(double measured) {
    const int64_t frame = frameNumber() + 1;  // called before the frame starts
    const double dt = player_.frameTime(frame).value_or(measured);
    if (recording_ && dt != kHeadlessTick) {
        ScriptEvent e;
        e.frame = frame;
        e.action = ScriptAction::FrameTime;
        e.values[0] = dt;
        recorder_.add(e);
    }
    return dt;
}

void ScriptedHost::pollInput(InputState& input) {
    inner_->pollInput(input);
    const int64_t frame = frameNumber() + 1;  // the world counts the frame after its input
    const ScriptPlayer::FrameResult r = player_.play(frame, input, screen());
    if (r.background) pendingBackground_ = r.background;
    if (r.end) ended_ = true;
    if (recording_) recorder_.capture(frame, input, screen());
    if (bot_) {
        bot_(input);
        if (recording_) recorder_.settle(input);
    }
}

void ScriptedHost::render(World& world) {
    if (pendingBackground_) {
        const bool b = *pendingBackground_;
        pendingBackground_.reset();
        world.applicationPaused(b);
    }
    if (ended_) world.requestQuit();
    inner_->render(world);
}

void ScriptedHost::applicationPaused(bool paused) {
    if (!recording_) return;
    ScriptEvent e;
    e.frame = frameNumber();
    e.action = paused ? ScriptAction::Background : ScriptAction::Resume;
    recorder_.add(e);
}

InputScript ScriptedHost::recordingScript() const {
    InputScript s;
    s.header = header_;
    s.events = recorder_.events();
    ScriptEvent end;
    end.frame = std::max<int64_t>(frameNumber(), 1);
    end.action = ScriptAction::End;
    s.events.push_back(end);
    // Frame times are noted before the frame's input: keep every line in frame order.
    std::stable_sort(s.events.begin(), s.events.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return s;
}

}  // namespace cc
