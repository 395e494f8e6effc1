// A race's first frames after its scene has loaded, headless with the real sounds: every clip the
// scene plays was made (or read from the sound cache) before its first frame, so no frame of play
// synthesises one and none takes more than 50 ms of the main thread's time. A second launch reads
// them all from the cache.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

struct RaceCase {
    const char* name;
    const char* mode;
    const char* level;
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.mode << " " << c.level; }

class RaceFirstFrames : public testing::TestWithParam<RaceCase> {};

TEST_P(RaceFirstFrames, MakeNoSoundAndStayUnderFiftyMilliseconds) {
    test::TempDir data;
    const std::vector<std::string> args = {"--headless", "--race", "--mode", GetParam().mode, "--level",
                                           GetParam().level, "--bot", "--frames", "180", "--seed", "4",
                                           "--data-dir", data.path, "--summary", "-"};
    for (int launch = 0; launch < 2; ++launch) {
        const test::ProcessResult r = test::runProcess(test::gameBinary(), args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(test::summaryNumber(r.out, "soundsMadeInPlay"), 0) << "launch " << launch << "\n" << r.out;
        // The frame's own work: the main thread's CPU time, which a busy machine does not inflate.
        const double slowest = test::summaryNumber(r.out, "playFrameCpuMsMax");
        EXPECT_GE(slowest, 0) << r.out;
        EXPECT_LT(slowest, 50) << "launch " << launch << "\n" << r.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Races, RaceFirstFrames,
                         testing::Values(RaceCase{"PoliceChaseInTheRain", "POLICE", "RAINY"}),
                         [](const testing::TestParamInfo<RaceCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cc
