#include "platform/store/trusted_clock.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/store/device_stores.h"
#include "platform/store/manual_time_source.h"
#include "platform/store/preference_store.h"
#include "platform/store/trusted_clock_listener.h"
#include "support/test_world.h"

namespace cc {
namespace {

const DateTime kNoon = DateTime::fromCivil(2024, 6, 1, 12);

TEST(TrustedClock, FollowsTheDeviceClockInItsZone) {
    ManualTimeSource device(kNoon, 3);
    TrustedClock clock(nullptr, device);
    EXPECT_EQ(clock.now(), kNoon);
    EXPECT_EQ(clock.utcNowTicks(), kNoon.ticks - 3 * DateTime::kTicksPerHour);
    device.advance(90);
    EXPECT_EQ(clock.now(), kNoon.addSeconds(90));
    device.setUtcOffsetHours(-5);  // the player flies west: same instant, new local time
    EXPECT_EQ(clock.now(), kNoon.addSeconds(90).addHours(-8));
}

TEST(TrustedClock, SettingTheClockBackDuringASessionChangesNothing) {
    ManualTimeSource device(kNoon, 0);
    TrustedClock clock(nullptr, device);
    clock.start();
    device.advance(60);
    device.shiftDeviceClock(-24 * 3600.0);
    EXPECT_EQ(clock.now(), kNoon.addSeconds(60));
    device.advance(60);
    EXPECT_EQ(clock.now(), kNoon.addSeconds(120));
    // Forward is taken at its word: an offline clock cannot tell it from time passing.
    device.shiftDeviceClock(48 * 3600.0);
    EXPECT_EQ(clock.now(), kNoon.addSeconds(120).addHours(24));
}

TEST(TrustedClock, ANewSessionNeverStartsBeforeTheLastTimeSeen) {
    test::TempDir dir;
    ManualTimeSource device(kNoon, 2);
    {
        PreferenceStore prefs(dir.path);
        TrustedClock clock(&prefs, device);
        clock.start();
        device.advance(3600);
        clock.quit();
    }
    // Between sessions the player sets the device clock back a day to reopen the daily run.
    device.shiftDeviceClock(-24 * 3600.0);
    device.restartMonotonic();
    {
        PreferenceStore prefs(dir.path);
        TrustedClock clock(&prefs, device);
        EXPECT_EQ(clock.now(), kNoon.addHours(1));
        device.advance(10);
        EXPECT_EQ(clock.now(), kNoon.addHours(1).addSeconds(10));
        clock.pause();  // the reading is on disk before the application is suspended
    }
    // Once real time passes the stored reading, the device clock is followed again.
    device.restartMonotonic();
    device.setDeviceClock(kNoon.addHours(5));
    PreferenceStore prefs(dir.path);
    TrustedClock clock(&prefs, device);
    EXPECT_EQ(clock.now(), kNoon.addHours(5));
}

TEST(TrustedClock, ResumingAfterSleepCatchesUpWithTheDeviceClock) {
    ManualTimeSource device(kNoon, 0);
    TrustedClock clock(nullptr, device);
    clock.start();
    clock.pause();
    device.shiftDeviceClock(8 * 3600.0);  // asleep: the monotonic clock did not count it
    clock.resume();
    EXPECT_EQ(clock.now(), kNoon.addHours(8));
}

TEST(TrustedClock, AnUnreadableStoredReadingIsIgnored) {
    for (const char* text : {"", "abc", "-5", "99999999999999999999", "3155378976000000000"}) {
        PreferenceStore prefs;
        prefs.setString(TrustedClock::kLastSeenKey, text);
        ManualTimeSource device(kNoon, 0);
        TrustedClock clock(&prefs, device);
        EXPECT_EQ(clock.now(), kNoon) << text;
    }
}

TEST(TrustedClock, TheListenerTellsTheClockOfPauseAndQuit) {
    test::TempDir dir;
    DeviceStores stores(dir.path);
    test::TestWorld tw;
    stores.registerOn(tw.world);
    EXPECT_TRUE(stores.clock.started());
    ASSERT_NE(tw.world.find("TrustedClock"), nullptr);
    stores.preferences.setString(TrustedClock::kLastSeenKey, "0");  // forget the reading, then pause
    tw.world.applicationPaused(true);
    EXPECT_NE(stores.preferences.getString(TrustedClock::kLastSeenKey), "0");
    EXPECT_FALSE(stores.preferences.dirty());  // flushed
    tw.world.applicationPaused(false);
    tw.world.applicationQuit();
    EXPECT_FALSE(stores.preferences.dirty());
}

}  // namespace
}  // namespace cc
