// The race's recording calls and the watch-and-share button, on the real race HUD with the game's
// replay service: the recording runs from the end of the countdown to the total, and the button
// writes it to the data folder and says where.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/input_replay_service.h"
#include "platform/engine/world.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race_test_scene.h"
#include "support/process.h"

namespace cc::test {
namespace {

struct ReplayRace {
    explicit ReplayRace(RaceOptions o) : s(o) {
        service.connect([] { return std::string("seed 1\n10 end\n"); }, dir.path, &s.w.time());
        s.w.setService<ReplayService>(&service);
    }
    ~ReplayRace() { s.w.setService<ReplayService>(nullptr); }
    // Runs out the clock of a timed mode and waits for the game-over buttons.
    void toTheTotal() {
        s.setSpeed(80);
        s.hud->curTime = 0.05f;
        ASSERT_TRUE(s.untilFinished(1));
        s.realSeconds(6);
        ASSERT_TRUE(s.hud->lastButtonSetPlayed);
    }
    RaceTestScene s;
    TempDir dir;
    InputReplayService service;
};

TEST(RaceReplay, RecordsFromTheGoTextToTheTotalThenSharesWithAMessage) {
    ReplayRace r({.mode = GameMode::TIME_ATTACK});
    r.s.untilRunning();
    EXPECT_TRUE(r.service.marksText().empty()) << "the recording starts when the countdown text goes";
    r.s.realSeconds(1);
    EXPECT_NE(r.service.marksText(), "");
    r.s.w.applicationPaused(true);  // to the background: the pause menu at once, the recording paused
    r.s.w.applicationPaused(false);
    r.s.hud->callHandler("pausePressed");  // the menu's resume: the countdown resumes the recording
    r.s.realSeconds(2.5);
    ASSERT_FALSE(r.s.hud->paused);
    EXPECT_FALSE(r.service.hasFinishedRecording());
    EXPECT_FALSE(r.s.shown(HudObj::WatchAndShare_Button));
    r.toTheTotal();
    ASSERT_TRUE(r.service.hasFinishedRecording());
    EXPECT_TRUE(r.s.shown(HudObj::WatchAndShare_Button));
    EXPECT_NE(r.service.marksText().find("# paused from frame"), std::string::npos) << r.service.marksText();
    EXPECT_NE(r.service.marksText().find("close overtakes"), std::string::npos) << "the run was reported";

    r.s.hud->callHandler("watchAndSharePressed");
    const std::string file = r.dir.path + "/replays/run-0001.rec";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(readFile(file).find("seed 1\n10 end\n"), std::string::npos);
    EXPECT_TRUE(r.s.shown(HudObj::Panel_Video_Reward));
    const std::string message = r.s.text(HudObj::Label_Video_Reward);
    EXPECT_NE(message.find("run-0001.rec"), std::string::npos) << message;
    EXPECT_EQ(HUDManager::closeDialogCallback, "videoRewardBackPressed") << "the back key closes the message";
}

TEST(RaceReplay, TheShareButtonPopsInAndSettlesAtItsSize) {
    ReplayRace r({.mode = GameMode::TIME_ATTACK});
    r.s.untilRunning();
    r.s.realSeconds(1);
    r.toTheTotal();
    GameObject* button = r.s.hud->panels().obj(HudObj::WatchAndShare_Button);
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
}

TEST(RaceReplay, TheFreeRideIsNotRecorded) {
    ReplayRace r({.mode = GameMode::RELAX});
    r.s.untilRunning();
    r.s.realSeconds(1);
    EXPECT_TRUE(r.service.marksText().empty());
    r.s.hud->callHandler("mainMenuPressed");
    EXPECT_FALSE(r.service.hasFinishedRecording());
}

TEST(RaceReplay, LeavingMidRaceStopsTheRecording) {
    ReplayRace r({.mode = GameMode::SPRINT});
    r.s.untilRunning();
    r.s.realSeconds(1);
    r.s.hud->callHandler("restartPressed");
    EXPECT_TRUE(r.service.hasFinishedRecording());
}

TEST(RaceReplay, WithoutAFolderTheMessageSaysWhy) {
    ReplayRace r({.mode = GameMode::TIME_ATTACK});
    r.service.connect([] { return std::string("1 end\n"); }, "", &r.s.w.time());
    r.s.untilRunning();
    r.s.realSeconds(1);
    r.toTheTotal();
    r.s.hud->callHandler("watchAndSharePressed");
    EXPECT_NE(r.s.text(HudObj::Label_Video_Reward).find("no data folder"), std::string::npos)
        << r.s.text(HudObj::Label_Video_Reward);
}

}  // namespace
}  // namespace cc::test
