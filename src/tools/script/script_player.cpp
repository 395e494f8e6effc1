/*
 * Feeds script events into an InputState as the run reaches their frames. The constructor splits
 * the events into frame times, which frameTime looks up, and the rest, which play works through
 * with the cursor next_. Both lists must be in frame order, as parseInputScript leaves them. The
 * cursor only moves forward, so each event is applied once and play needs rising frame numbers.
 */
#include "tools/script/script_player.h"

#include <algorithm>

#include "platform/ui/ui_screen.h"

namespace cc {

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) {
    for (ScriptEvent& e : events) {
        if (e.action == ScriptAction::FrameTime) frameTimes_.push_back(e);
        else events_.push_back(e);
        // endFrame_ is still -1 until the first End, so later ones do not change it.
        if (e.action == ScriptAction::End && endFrame_ < 0) endFrame_ = e.frame;
    }
}

glm::vec2 ScriptPlayer::toPixels(const ScriptCoord& x, const ScriptCoord& y, const ScreenInfo& screen) {
    // In double, so a position a recording wrote from pixels turns back into the same float pixels.
    const double h = std::max(screen.height, 1), w = std::max(screen.width, 1);
    // The height alone sets the scale for both axes. At 2 pixels a unit on a screen 1536 high,
    // "top-60" is 1536 - 120 = 1416 and a y of -60 from the centre is 768 - 120 = 648.
    const double perUnit = h / double(UiScreen::kUnitsTall);
    auto pixel = [&](const ScriptCoord& c, double size) {
        switch (c.from) {
            case ScriptCoord::From::Left:
            case ScriptCoord::From::Bottom: return c.units * perUnit;
            case ScriptCoord::From::Right:
            case ScriptCoord::From::Top: return size - c.units * perUnit;
            case ScriptCoord::From::Centre: break;
        }
        return c.units * perUnit + size * 0.5;
    };
    return {float(pixel(x, w)), float(pixel(y, h))};
}

ScriptPlayer::FrameResult ScriptPlayer::play(int64_t frame, InputState& input, const ScreenInfo& screen) {
    FrameResult r;
    // Using <= rather than == catches up on events whose frames were skipped.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ScriptEvent& e = events_[next_];
        switch (e.action) {
            case ScriptAction::TouchDown: input.touchDown(e.finger, toPixels(e.x, e.y, screen)); break;
            case ScriptAction::TouchMove: input.touchMove(e.finger, toPixels(e.x, e.y, screen)); break;
            case ScriptAction::TouchUp: input.touchUp(e.finger, toPixels(e.x, e.y, screen)); break;
            case ScriptAction::TouchCancel: input.touchUp(e.finger, toPixels(e.x, e.y, screen), true); break;
            case ScriptAction::KeyDown: input.setKey(e.key, true); break;
            case ScriptAction::KeyUp: input.setKey(e.key, false); break;
            case ScriptAction::Tilt:
                input.acceleration = accelerationForTilt(float(e.values[0]));
                input.hasAccelerometer = true;
                break;
            case ScriptAction::Accel:
                input.acceleration = {float(e.values[0]), float(e.values[1]), float(e.values[2])};
                input.hasAccelerometer = true;
                break;
            case ScriptAction::Axis: {
                float& a = e.axis == ScriptAxis::Steer ? input.axisSteer : e.axis == ScriptAxis::Gas ? input.axisGas : input.axisBrake;
                a = float(e.values[0]);
                break;
            }
            case ScriptAction::Background: r.background = true; break;
            // Within one call the later of background and resume wins.
            case ScriptAction::Resume: r.background = false; break;
            // Does not stop the loop: events listed after it for the same frame still apply.
            case ScriptAction::End: r.end = true; break;
            case ScriptAction::FrameTime: break;
        }
    }
    return r;
}

std::optional<double> ScriptPlayer::frameTime(int64_t frame) const {
    const auto it = std::lower_bound(frameTimes_.begin(), frameTimes_.end(), frame,
                                     [](const ScriptEvent& e, int64_t f) { return e.frame < f; });
    // lower_bound gives the first entry at or after the frame, so an exact match is still needed.
    // If a frame has two times, the first is used.
    if (it == frameTimes_.end() || it->frame != frame) return std::nullopt;
    return it->values[0];
}

}  // namespace cc
