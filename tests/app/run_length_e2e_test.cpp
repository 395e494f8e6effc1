// End to end: a run's --seconds are loop time, which a paused game still spends. A race that crashes
// to the game-over table (which pauses the game and waits for the player) and a race paused from its
// menu both end at their --seconds, headless and in a window.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/missing_facility.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

// Runs the game and gives up (killing it) after `limit` seconds, when a run that never ends fails.
// The limits are generous: a sanitised build on a busy two-core machine takes tens of seconds to
// start, and a run that never ends is caught just the same.
test::ProcessResult runWithin(double limit, const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    test::ChildProcess game(test::gameBinary(), args, env);
    test::ProcessResult r = game.wait(limit);
    EXPECT_FALSE(game.timedOut()) << "the run did not end at its --seconds";
    return r;
}

// Full throttle and no steering on the two-way road: on this seed the car runs into traffic after
// about 6 s, scores nothing (so no best score holds the table up) and the game-over table pauses the
// game at about 7 s. An input script keeps the run going past game over (only its --seconds end it).
TEST(RunLength, AHeadlessRaceEndsAtItsSecondsWhileTheGameOverTableHoldsTheGamePaused) {
    test::TempDir dir;
    const std::string script = dir.path + "/throttle.txt";
    std::ofstream(script) << "1 key down gas\n";
    const test::ProcessResult r =
        runWithin(120, {"--headless", "--race", "--mode", "SPRINT", "--two-way", "--seed", "1", "--input", script,
                       "--seconds", "9", "--data-dir", dir.path + "/data", "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string& s = r.out;
    EXPECT_NE(s.find("\"gameOver\": true"), std::string::npos) << s;
    EXPECT_EQ(test::summaryNumber(s, "crashes"), 1) << s;
    EXPECT_EQ(test::summaryNumber(s, "frames"), 9 * 60) << s;        // 9 s of the headless 60 fps clock
    EXPECT_LT(test::summaryNumber(s, "gameSeconds"), 8) << s;        // game time stood still from game over
    EXPECT_GT(test::summaryNumber(s, "earningsTableTotal"), 0) << s;  // the table counted up while paused
    EXPECT_EQ(test::summaryNumber(s, "earningsTableTotal"), test::summaryNumber(s, "cashEarned")) << s;
}

// In a window the run's length is wall time: a race paused on its third frame ends 3 s after it
// started, game time having stopped about half a second after the pause (its menu slides in).
TEST(RunLength, ARacePausedInAWindowEndsAtItsSeconds) {
    test::TempDir dir;
    const test::ProcessResult r =
        runWithin(120,
                  {"--race", "--mode", "SPRINT", "--seed", "1", "--size", "160x120", "--call", "HUDManager:pausePressed@3",
                   "--seconds", "3", "--data-dir", dir.path, "--summary", "-"},
                  {"SDL_VIDEODRIVER=offscreen", "LP_NUM_THREADS=2", "MESA_SHADER_CACHE_DISABLE=true"});
    if (r.exitCode == 1 && r.err.find("window") != std::string::npos) CC_MISSING("gl", r.err);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string& s = r.out;
    EXPECT_GE(test::summaryNumber(s, "wallSeconds"), 3) << s;
    EXPECT_LT(test::summaryNumber(s, "gameSeconds"), 2.5) << s;  // paused from the third frame on
    EXPECT_GT(test::summaryNumber(s, "frames"), 3) << s;
}

}  // namespace
}  // namespace cc
