// The daily run's button on the real mode-select scene, on a trusted clock moved by hand: when it
// opens, the countdown on the button across the 12-hour and 30-minute boundaries, and a stored
// date too far ahead.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "modeselect/game_mode_osd_manager.h"
#include "modeselect/mode_select_scene.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/store/trusted_clock.h"

namespace cc {
namespace {

using M = ModeObj;
using test::ModeSelectScene;

bool dailyOpen(const ModeSelectScene& s) {
    return s.enabled(M::dailyBonusButton) && !s.shown(M::dailyBonusBlocker) && !s.shown(M::dailyTimeLeft);
}

TEST(DailyRun, ARunStartedAtTenReopensAtTwentyTwo) {
    ModeSelectScene s;
    SecureSaveGameManager::saveNextDailyDate();  // a daily race starts at 10:00
    s.time.advance(12 * 3600 - 1);               // 21:59:59
    s.open();
    EXPECT_FALSE(dailyOpen(s));
    EXPECT_FALSE(s.enabled(M::dailyBonusButton));
    EXPECT_TRUE(s.shown(M::dailyBonusBlocker));
    EXPECT_EQ(s.text(M::dailyTimeLeft), "0:00:01");
    s.modes().dailyBonusPressed();
    EXPECT_NE(GameStateManager::gameMode, GameMode::DAILY) << "a closed daily run is not chosen";
    s.time.advance(1.0);  // 22:00:00
    s.tw.frames(65);
    EXPECT_TRUE(dailyOpen(s));
    s.tap(M::dailyBonusButton);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::DAILY);
}

TEST(DailyRun, ItCountsDownOncePerSecondOnTheTrustedClock) {
    ModeSelectScene s;
    SecureSaveGameManager::saveNextDailyDate();
    s.time.advance(3600 + 5);
    s.open();
    EXPECT_EQ(s.text(M::dailyTimeLeft), "10:59:55");
    for (int i = 0; i < 3; ++i) {
        s.time.advance(1);
        s.tw.frames(61);
    }
    EXPECT_EQ(s.text(M::dailyTimeLeft), "10:59:52");
}

TEST(DailyRun, AFirstStartAfterTheNewScheduleWaitsHalfAnHour) {
    for (bool after19 : {false, true}) {
        ModeSelectScene s;
        SecureSaveGameManager::saveFirstPlayedDate();
        SecureSaveGameManager::saveInstalledAfter19(after19);
        s.time.advance(1);
        s.open();
        if (!after19) {
            EXPECT_TRUE(dailyOpen(s)) << "open at once";
            continue;
        }
        EXPECT_EQ(s.text(M::dailyTimeLeft), "0:29:59");
        s.time.advance(29 * 60 + 58);
        s.tw.frames(65);
        EXPECT_EQ(s.text(M::dailyTimeLeft), "0:00:01");
        s.time.advance(1);
        s.tw.frames(65);
        EXPECT_TRUE(dailyOpen(s));
    }
}

TEST(DailyRun, ADateTwoDaysOrMoreAheadIsPulledInToTwelveHours) {
    struct Case {
        double hoursAhead;
        const char* shown;  // right after the scene starts
    };
    for (const Case& c : {Case{72, "12:00:00"}, Case{48, "12:00:00"}, Case{47, "47:00:00"}}) {
        ModeSelectScene s;
        // A daily race on a device clock set ahead, then the clock set back after a session that
        // was killed before the trusted clock stored its reading.
        const double ahead = (c.hoursAhead - 12) * 3600;
        s.time.shiftDeviceClock(ahead);
        SecureSaveGameManager::saveNextDailyDate();
        s.time.shiftDeviceClock(-ahead);
        s.reopenStores();
        s.prefs->deleteKey(TrustedClock::kLastSeenKey);
        s.open();
        EXPECT_EQ(s.text(M::dailyTimeLeft), c.shown) << c.hoursAhead;
        const double stored = SecureSaveGameManager::getNextDailyDate().secondsSince(SecureSaveGameManager::trustedNow());
        EXPECT_NEAR(stored, c.hoursAhead >= 48 ? 12 * 3600 : c.hoursAhead * 3600, 2) << c.hoursAhead;
    }
}

// The choice carries through the loader into the race: the daily run's own car, and the run's
// start closes the daily button for 12 hours.
TEST(DailyRun, ChosenItRacesItsOwnCarAndClosesForTwelveHours) {
    ModeSelectScene s(7);
    s.open();
    ASSERT_TRUE(dailyOpen(s));
    s.tap(M::dailyBonusButton);
    s.settle();
    s.tap("location1Button");
    for (int i = 0; i < 120 && s.scene() != "lvl1_yeni"; ++i) s.tw.frames(1);
    ASSERT_EQ(s.scene(), "lvl1_yeni");
    s.tw.frames(5);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::DAILY);
    EXPECT_EQ(GameStateManager::selectedCarNo, -1);
    EXPECT_EQ(GameStateManager::carKey(), "_daily1");
    ASSERT_TRUE(s.w.scenes().loadScene("gamemode"));
    s.tw.frames(3);
    EXPECT_FALSE(dailyOpen(s));
    EXPECT_EQ(s.text(M::dailyTimeLeft), "12:00:00");
}

}  // namespace
}  // namespace cc
