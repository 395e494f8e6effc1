#pragma once
// The course of one run: the set-up when the race scene starts, the start countdown, the pause menu
// with the in-race options and the resume countdown (real time), the back key, the application sent
// to the background, the end of the run, the game-over screen, the daily continue, the rewarded
// videos and the way out through "menu_loader".

#include <optional>
#include <string>

#include "persistence/save_batch.h"
#include "platform/engine/routine.h"
#include "race/race_replay.h"

namespace cc {

class HUDManager;

class RaceFlow {
public:
    static constexpr float GAME_OVER_DELAY = 0.9f;  // seconds of game time after a final crash
    static constexpr float PAUSED_TIME_SCALE = 0.00000001f;

    explicit RaceFlow(HUDManager& hud) : hud_(hud) {}

    int curMenu = -1;                   // -1 none, 0 pause menu, 1 in-race options
    bool exitButtonReady = false;       // the back key may act (cleared by each press)
    bool shouldRewardContinue = false;  // the video being shown is for the daily continue
    bool shouldShowVideoOffer = false;
    bool shouldPlayWatch500 = false;
    float GARAGE_BUTTON_GAMEOVER_POS = 0;  // x of the garage button after the total, from the scene

    void raceStart();       // the whole set-up, then the countdown
    void backKey();         // once per frame the back key went down
    void applicationPaused(bool toBackground);
    void applicationQuit();

    // Ends the run once: the HUD goes, the game-over screen follows (after GAME_OVER_DELAY when the
    // run ended in a crash) and gameState becomes FINISHED. Later calls in the same run do nothing.
    void endRun(bool afterCrash);
    bool gameOverStarted() const { return gameOverStarted_; }

    void pausePressed();
    void optionsPressed();
    void optionsOKPressed();
    void moveIn();
    void moveInFast();
    void moveOut();
    void pause(bool showBanner);
    void forcePause(bool showBanner);
    void startResumeCountdown(bool fadeInMusic);
    void showSpeedTutorial();
    void tutorialSpeedContinuePressed();
    void playGameOverScreen();
    void setNewScore();
    void showGameOverButtons();

    void showDailyContinue();
    void dailyContinueAccepted();
    void dailyContinueRejected();
    void watchVideoPressed();
    void watchVideo500Pressed();
    void watchVideoDailyContinuePressed();
    void adEnded(bool isWatchedFull);
    void videoRewardBackPressed();
    bool videoReady(bool forDailyContinue) const;
    void watchAndSharePressed();

    // Leaves for "menu_loader" with menuToLoad = "restart", "menu" or "carselect_new".
    void leave(const char* menuToLoad);

    void steeringTypePressed();
    void accelerationTypePressed();

private:
    Routine countdown();
    Routine resumeCountdown(bool fadeInMusic);
    Routine afterCrash();
    Routine speedTutorialPause();
    Routine availabilityPoll();
    void readControls();
    void brakeReminder();
    void setupFlashAndSirenButtons();
    void showDialog(const std::string& text);
    void refreshOptionLabels();

    HUDManager& hud_;
    RaceReplay replay_{hud_};
    bool gameOverStarted_ = false;
    bool watching500_ = false;
    bool pollRunning_ = false;
    bool videoOfferShown_ = false;
    // From the game over until the run's cash and best score are settled the play counts wait in
    // memory, so the three reach the disk in one write (sooner if the game goes to the background
    // or the race ends).
    std::optional<SaveBatch> gameOverSave_;
};

}  // namespace cc
