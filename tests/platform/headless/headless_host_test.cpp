// The test host's scripted input: entries run at the start of their frame, in frame order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/input/input_state.h"

namespace cc {
namespace {

// A script whose every step schedules the next one two frames later, along with a few fillers,
// so the schedule grows while one of its entries runs. A step is small enough to sit inside its
// std::function.
struct Script {
    HeadlessHost* host;
    std::vector<std::string> log;
};
struct Step {
    Script* script;
    int n;
    bool filler;
    void operator()(InputState&) const {
        const int64_t frame = int64_t(script->host->now() / HeadlessHost::kFrameSeconds + 0.5);
        if (filler) return;
        script->log.push_back("step " + std::to_string(n) + " at " + std::to_string(frame));
        if (n >= 4) return;
        for (int k = 0; k < 8; ++k) script->host->scheduleInput(frame + 2, Step{script, n + 1, k > 0});
    }
};

TEST(HeadlessHost, ScheduledInputMayScheduleMore) {
    HeadlessHost host;
    InputState input;
    Script script{&host, {}};
    host.scheduleInput(1, Step{&script, 1, false});
    host.scheduleInput(9, Step{&script, 4, false});
    for (int f = 0; f < 12; ++f) host.pollInput(input);
    EXPECT_EQ(script.log, (std::vector<std::string>{"step 1 at 1", "step 2 at 3", "step 3 at 5", "step 4 at 7",
                                                    "step 4 at 9"}));
}

}  // namespace
}  // namespace cc
