// The window host's pure parts: frame pacing, the emulated tilt, sensor axes, language names.

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/platform_info.h"
#include "platform/sdl/tilt_emulator.h"

namespace cc {
namespace {

struct FakeClock {
    double t = 0;
    std::vector<double> sleeps;
};

TEST(FramePacer, SleepsTheRestOfEachTickWithoutVsync) {
    FakeClock c;
    FramePacer pacer([&] { return c.t; }, [&](double s) { c.sleeps.push_back(s); c.t += s; });
    pacer.waitForNextTick(0, false);  // the first frame starts the count
    // Frames of 5 ms and 12 ms of work both end on the 60 fps tick. A 30 ms frame does not wait and
    // the next tick stays in step; a frame a whole tick late restarts the count from its end.
    const double p = 1.0 / 60;
    const double work[] = {0.005, 0.012, 0.030, 0.001, 0.060, 0.004};
    std::vector<double> waited;
    for (double w : work) {
        c.t += w;
        waited.push_back(pacer.waitForNextTick(0, false));
    }
    const double expected[] = {p - 0.005, p - 0.012, 0, 2 * p - 0.031, 0, p - 0.004};
    ASSERT_EQ(waited.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(waited[i], expected[i], 1e-9) << "frame " << i;
}

TEST(FramePacer, VsyncWaitCountsAndTargetRateChanges) {
    FakeClock c;
    FramePacer pacer([&] { return c.t; }, [&](double s) { c.sleeps.push_back(s); c.t += s; });
    pacer.setTargetFrameRate(30);
    EXPECT_EQ(pacer.targetFrameRate(), 30);
    pacer.waitForNextTick(0, true);
    c.t += 1.0 / 60;  // a 60 Hz display returned from the present half-way through our tick
    EXPECT_NEAR(pacer.waitForNextTick(0.01, true), 0.01 + (1.0 / 30 - 1.0 / 60), 1e-9);
    pacer.setTargetFrameRate(0);
    EXPECT_EQ(pacer.targetFrameRate(), 60);
}

TEST(TiltEmulator, KeysSwingAndReturnDragTiltsByDistance) {
    TiltEmulator t;
    t.update(1.0f, false, true);
    EXPECT_FLOAT_EQ(t.angle(), TiltEmulator::kMaxKeyTiltDegrees);
    EXPECT_GT(t.acceleration().x, 0.45f);
    t.update(1.0f, false, false);
    EXPECT_FLOAT_EQ(t.angle(), 0);
    EXPECT_NEAR(t.acceleration().z, -0.7071f, 1e-3f);
    t.beginDrag(100);
    t.drag(100 - 200, 800);  // a quarter of the width to the left
    EXPECT_FLOAT_EQ(t.angle(), -TiltEmulator::kMaxDragTiltDegrees);
    t.endDrag();
    EXPECT_FLOAT_EQ(t.angle(), 0);
}

TEST(SensorAxes, GravityTurnsWithTheDisplay) {
    // Lying flat, face up: SDL reports +g on z; the game expects -1 on z whatever the orientation.
    const float flat[3] = {0, 0, 9.80665f};
    for (int o = 0; o < 4; ++o) EXPECT_NEAR(accelerationFromSensor(flat, o).z, -1, 1e-5f);
    // Held in landscape (right edge up) and rolled right: gravity moves towards the device's bottom.
    const float rolled[3] = {9.80665f * 0.8f, -9.80665f * 0.5f, 0};
    EXPECT_NEAR(accelerationFromSensor(rolled, 1).x, -0.5f, 1e-5f);
    EXPECT_NEAR(accelerationFromSensor(rolled, 1).y, -0.8f, 1e-5f);
}

TEST(LanguageNames, LocalesMapToTheGamesNames) {
    struct Case {
        const char* lang;
        const char* country;
        const char* name;
    };
    const Case cases[] = {{"zh", "CN", "Chinese"}, {"zh", "TW", "Chinese"},  {"ar", "", "Arabic"},
                          {"pt", "BR", "Brazilian_Portuguese"}, {"pt", "PT", "Portuguese"},
                          {"EN", "us", "English"}, {"tr", "", "Turkish"}, {"xx", "", "Unknown"}, {"", "", "Unknown"}};
    for (const Case& c : cases) EXPECT_EQ(languageNameForLocale(c.lang, c.country), c.name) << c.lang << "-" << c.country;
    EXPECT_FALSE(operatingSystemName().empty());
    EXPECT_FALSE(deviceModelName().empty());
}

}  // namespace
}  // namespace cc
