// The --summary object's numbers and the frame-time statistics behind frameMsMedian / frameMsP99.

#include <gtest/gtest.h>

#include <string>

#include "tools/frame_stats.h"
#include "tools/run_summary.h"

namespace cc {
namespace {

std::string scoreText(double score) {
    RunSummary s;
    s.score = score;
    const std::string json = s.toJson();
    const size_t at = json.find("\"score\": ");
    const size_t from = at + 9;
    return json.substr(from, json.find(',', from) - from);
}

// Numbers keep every digit a float score or distance has, without float noise.
TEST(RunSummary, NumbersKeepTheirDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {2.0000000000000004, "2"},
        {double(0.3f), "0.3"},
        {-56.1, "-56.1"},
        {123456.75, "123456.75"},
        {1234567, "1234567"},
        {98765432, "98765432"},
        {1.0 / 0.0, "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(scoreText(c.value), c.text) << c.value;
}

TEST(FrameStats, PercentilesIncludingFramesPastTheHistogram) {
    struct Case {
        double slowMs;  // one slow frame among nine of 1 ms
        double p99;
    };
    for (const Case c : {Case{40, 40.005}, Case{800, 800}, Case{5000, 5000}}) {
        FrameStats f;
        for (int i = 0; i < 9; ++i) f.add(1);
        f.add(c.slowMs);
        EXPECT_NEAR(f.median(), 1.005, 1e-9) << c.slowMs;
        EXPECT_NEAR(f.p99(), c.p99, 1e-9) << c.slowMs;
        EXPECT_EQ(f.max(), c.slowMs);
    }
}

TEST(PresentRate, CountsFramesAfterTheSettlingTime) {
    struct Case {
        const char* name;
        double settleFps, laterFps, seconds;  // the first two seconds at one rate, then another
        double expected;
    };
    const Case cases[] = {
        {"a slow start is left out", 5, 60, 10, 60},
        {"a steady run", 60, 60, 10, 60},
        {"a run too short to settle counts whole", 30, 30, 2.5, 30},
    };
    for (const Case& c : cases) {
        PresentRate r(2.0);
        double t = 100;  // any clock origin
        const double end = t + c.seconds;
        while (t < end - 1e-9) {
            r.presented(t);
            t += 1.0 / (t < 102 - 1e-9 ? c.settleFps : c.laterFps);
        }
        EXPECT_NEAR(r.fps(), c.expected, c.expected * 0.02) << c.name;
    }
    PresentRate none;
    EXPECT_EQ(none.fps(), 0);
    none.presented(1);
    EXPECT_EQ(none.fps(), 0);
}

}  // namespace
}  // namespace cc
