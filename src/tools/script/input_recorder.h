#pragma once
// Writes down what the devices (or a script) did to the input state each frame, as script events:
// a replay that plays them into the same starting state gets the same input, frame by frame.
// It compares the state after the device's events with the state the last frame ended with, so
// inputs that the run itself makes afterwards (the bot's keys) are not mistaken for the player's.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/host.h"
#include "platform/input/input_state.h"
#include "tools/script/input_script.h"

namespace cc {

class InputRecorder {
public:
    // After the frame's device and script events, before anything else writes to the input.
    void capture(int64_t frame, const InputState& input, const ScreenInfo& screen);
    // The state the frame goes on with (after the bot): the next capture is measured from it.
    void settle(const InputState& input);
    // Events that are not input state (background, resume, frame times, the end).
    void add(const ScriptEvent& e) { events_.push_back(e); }
    void reserve(size_t events) { events_.reserve(events); }

    const std::vector<ScriptEvent>& events() const { return events_; }

private:
    struct Snapshot {
        std::vector<Touch> touches;
        std::array<bool, size_t(Key::Count)> held{};
        glm::vec3 acceleration{0, 0, -1};
        bool hasAccelerometer = false;
        float axes[3] = {0, 0, 0};
    };
    void touchEvent(int64_t frame, ScriptAction a, int finger, glm::vec2 pixel, const ScreenInfo& screen);
    void keyEvent(int64_t frame, Key k, bool down);

    Snapshot last_;
    std::vector<ScriptEvent> events_;
};

}  // namespace cc
