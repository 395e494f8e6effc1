// The daily run's schedule on the trusted clock: 12 hours after a run started, half an hour after a
// fresh install, a stored date two days or more ahead pulled back to 12 hours, and the countdown
// text the mode-select screen shows.

#include "economy/daily_schedule.h"

#include <gtest/gtest.h>

#include <cmath>

#include "persistence/save_data_fixture.h"
#include "persistence/secure_save_game_manager.h"
#include "support/case_names.h"

namespace cc {
namespace {

using Secure = SecureSaveGameManager;
constexpr const char* kNextDailyDateId = "vvt5rysdsa67";
constexpr double kHour = 3600;

class DailyScheduleTest : public test::SaveDataTest {
protected:
    // The stored next date, as another session (or an edit) left it.
    void storeNextDate(DateTime d) { Secure::saveDateTime(kNextDailyDateId, d); }
};

TEST_F(DailyScheduleTest, ARunStartedAtTenReopensAtTwentyTwoNotASecondEarlier) {
    time.setLocal(DateTime::fromCivil(2024, 6, 3, 10), 3);
    reopen();
    Secure::saveNextDailyDate();  // what the race does when a daily run starts
    time.advance(12 * kHour - 1);  // 21:59:59
    const DailySchedule s = DailySchedule::open();
    EXPECT_EQ(s.nextDailyDate(), DateTime::fromCivil(2024, 6, 3, 22));
    EXPECT_FALSE(s.isAvailable());
    EXPECT_EQ(s.countdownText(), "0:00:01");
    time.advance(0.5);
    EXPECT_FALSE(s.isAvailable());
    EXPECT_EQ(s.countdownText(), "0:00:01");  // half a second left still reads as one, never 0:00:00
    time.advance(0.5);  // 22:00:00
    EXPECT_TRUE(s.isAvailable());
    EXPECT_EQ(s.countdownText(), "");
}

TEST_F(DailyScheduleTest, AFreshInstallOpensAtOnceOrHalfAnHourAfterTheFirstLaunch) {
    EXPECT_TRUE(DailySchedule::open().isAvailable());  // nothing stored at all
    Secure::saveFirstPlayedDate();
    EXPECT_TRUE(DailySchedule::open().isAvailable());  // an install from before the half-hour rule
    Secure::saveInstalledAfter19(true);
    const DailySchedule s = DailySchedule::open();
    EXPECT_EQ(s.countdownText(), "0:30:00");
    time.advance(30 * 60 - 1);
    EXPECT_EQ(s.countdownText(), "0:00:01");
    EXPECT_FALSE(s.isAvailable());
    time.advance(1);
    EXPECT_TRUE(s.isAvailable());
}

TEST_F(DailyScheduleTest, SettingTheDeviceClockBackBetweenSessionsNeitherOpensItEarlyNorPullsItBack) {
    Secure::saveNextDailyDate();
    time.advance(2 * kHour);
    clock->quit();
    // The player sets the clock back a day while the game is closed: trusted time does not go back,
    // so the wait does not grow past 12 hours either (no pull-back, no new date).
    time.shiftDeviceClock(-24 * kHour);
    reopen();
    const DailySchedule back = DailySchedule::open();
    EXPECT_EQ(back.countdownText(), "10:00:00");
    time.advance(10 * kHour);
    EXPECT_TRUE(back.isAvailable());
}

struct PullBackCase {
    const char* name;
    double hoursAhead;  // the stored date, ahead of the trusted clock
    double expectHours;  // the wait mode select shows
    const char* text;
};
void PrintTo(const PullBackCase& c, std::ostream* os) { *os << c.name; }

class DailyPullBack : public DailyScheduleTest, public testing::WithParamInterface<PullBackCase> {};

TEST_P(DailyPullBack, ADateTwoDaysOrMoreAheadBecomesTwelveHoursFromNow) {
    const PullBackCase& c = GetParam();
    const DateTime now = Secure::trustedNow();
    storeNextDate(now.addHours(c.hoursAhead));
    const DailySchedule s = DailySchedule::open();
    EXPECT_DOUBLE_EQ(s.remainingSeconds(now), c.expectHours * kHour);
    EXPECT_EQ(s.countdownText(), c.text);
    // What was decided is stored: the next launch sees the same date.
    prefs->flush();
    reopen();
    EXPECT_EQ(Secure::getNextDailyDate(), now.addHours(c.expectHours));
}

INSTANTIATE_TEST_SUITE_P(StoredDates, DailyPullBack,
                         testing::Values(PullBackCase{"ThreeDays", 72, 12, "12:00:00"},
                                         PullBackCase{"ExactlyTwoDays", 48, 12, "12:00:00"},
                                         PullBackCase{"ASecondShortOfTwoDays", 48 - 1.0 / 3600, 48 - 1.0 / 3600,
                                                      "47:59:59"},
                                         PullBackCase{"FortySevenHours", 47, 47, "47:00:00"},
                                         PullBackCase{"TwelveHours", 12, 12, "12:00:00"}),
                         test::PrintedCaseName());

struct CountdownCase {
    const char* name;
    double seconds;
    const char* text;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class DailyCountdownText : public testing::TestWithParam<CountdownCase> {};

TEST_P(DailyCountdownText, TotalHoursThenMinutesAndSecondsOfTwoDigits) {
    EXPECT_EQ(DailySchedule::countdownText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Waits, DailyCountdownText,
                         testing::Values(CountdownCase{"Open", 0, ""}, CountdownCase{"Overdue", -90, ""},
                                         CountdownCase{"NotANumber", std::nan(""), ""},
                                         CountdownCase{"APartSecond", 0.2, "0:00:01"},
                                         CountdownCase{"OneSecond", 1, "0:00:01"},
                                         CountdownCase{"ElevenHoursFiveMinutesNine", 11 * kHour + 5 * 60 + 9, "11:05:09"},
                                         CountdownCase{"OverADay", 30 * kHour + 59, "30:00:59"},
                                         CountdownCase{"FortySevenHours", 47 * kHour, "47:00:00"}),
                         test::PrintedCaseName());

}  // namespace
}  // namespace cc
