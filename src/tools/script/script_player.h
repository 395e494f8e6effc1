#pragma once
// Plays a script's events into the input state, frame by frame, as a device would deliver them.
// Positions in interface units become pixels of the screen the run has, so one script taps the
// same buttons at any window size. Events that are not input (background, resume, end, frame
// times) are handed back for the run to act on.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/host.h"
#include "platform/input/input_state.h"
#include "tools/script/input_script.h"

namespace cc {

class ScriptPlayer {
public:
    ScriptPlayer() = default;
    explicit ScriptPlayer(std::vector<ScriptEvent> events);

    struct FrameResult {
        std::optional<bool> background;  // true: went to the background this frame; false: came back
        bool end = false;                // the run ends after this frame
    };
    // Applies the events of `frame` (and any earlier ones not yet played) to input.
    FrameResult play(int64_t frame, InputState& input, const ScreenInfo& screen);

    // The real seconds the script gives the frame, if it gives any (recordings of windowed runs).
    std::optional<double> frameTime(int64_t frame) const;
    // The frame of the first "end", or -1.
    int64_t endFrame() const { return endFrame_; }
    bool empty() const { return events_.empty(); }

    // A script position in pixels (y from the bottom) on a screen.
    static glm::vec2 toPixels(const ScriptCoord& x, const ScriptCoord& y, const ScreenInfo& screen);

private:
    std::vector<ScriptEvent> events_;
    std::vector<ScriptEvent> frameTimes_;  // by frame
    size_t next_ = 0;
    int64_t endFrame_ = -1;
};

}  // namespace cc
