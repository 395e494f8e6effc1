#pragma once
// The race's side of the replay service: it starts the recording when the countdown ends (not in
// the free ride), pauses and resumes it around the pauses the race flow names, reports the run at
// game over, stops it at the total or on leaving, then shows the watch-and-share button with its
// pop; the button writes the recording and the race says on screen where it went.

#include <string>

#include "platform/engine/routine.h"

namespace cc {

class HUDManager;
class ReplayService;

class RaceReplay {
public:
    explicit RaceReplay(HUDManager& hud) : hud_(hud) {}

    void start();
    void pause();
    void resume();
    void stop();
    void reportRun();
    // After the total: the share button pops in when a finished recording is there to share.
    void offerShare();
    // The share button: writes the recording; the text to show the player (where it went).
    std::string share();

private:
    ReplayService* service() const;
    Routine popIn();

    HUDManager& hud_;
};

}  // namespace cc
