/*
 * Adds scripted touches and handler calls to a run, each tied to a frame number. Taps follow a
 * count of pollInput calls and come after the real host's input; handler calls follow the world's
 * own frame counter.
 */
#include "app/scripted_calls.h"

#include <charconv>
#include <cstdio>

#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_system.h"

namespace cc {

void ScriptedInputHost::pollInput(InputState& input) {
    inner_.pollInput(input);
    // Counted before the world check, so polls made before attach() still advance the tap frames.
    const int64_t frame = ++polls_;
    if (!world_) return;
    const UiScreen& screen = UiSystem::ensure(*world_).screen();
    for (const Options::Tap& t : taps_) {
        const Vec2 pixel = screen.unitsToPixel({t.x, t.y});
        // A tap spans two polls: one for frame 10 goes down on poll 10 and up on poll 11.
        if (t.frame == frame) input.touchDown(9, pixel);
        if (t.frame + 1 == frame) input.touchUp(9, pixel);
    }
}

void runScriptedCalls(World& world, const std::vector<Options::Call>& calls) {
    const int64_t frame = int64_t(world.time().frameCount);
    for (const Options::Call& c : calls) {
        if (c.frame != frame) continue;
        GameObject* target = world.find(c.object);
        if (!target) {
            std::fprintf(stderr, "closecall: --call: no object \"%s\" at frame %lld\n", c.object.c_str(), (long long)frame);
            continue;
        }
        HandlerArg arg;
        if (!c.arg.empty()) {
            int n = 0;
            const auto [end, err] = std::from_chars(c.arg.data(), c.arg.data() + c.arg.size(), n);
            // An object's name wins over a number: "7" passes the object called 7 if there is one,
            // otherwise the integer 7. "7x" is not fully consumed by from_chars, so it stays text.
            if (GameObject* sender = world.find(c.arg)) arg = sender;
            else if (err == std::errc() && end == c.arg.data() + c.arg.size()) arg = n;
            else arg = c.arg;
        }
        if (!target->sendMessage(c.handler, arg))
            std::fprintf(stderr, "closecall: --call: \"%s\" has no handler \"%s\"\n", c.object.c_str(), c.handler.c_str());
    }
}

}  // namespace cc
