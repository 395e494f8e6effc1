#pragma once
// The race's result for the run summary (score, highest combo, cash earned, game over), and the end
// of a developer run: a headless run with --seconds or --frames stops once the game-over table has
// shown its buttons (the game then only waits, paused, for a player nobody watches). A bot run
// skips the speed tutorial.

#include <cstdint>

#include "platform/engine/system.h"

namespace cc {

class HUDManager;
struct RunSummary;

class RaceResultWatch : public System {
public:
    bool stopAtGameOver = false;  // request quit once the game-over buttons are up
    bool closeTutorials = false;  // a bot run: no speed tutorial

    void frame(World& world) override;
    void fill(RunSummary& s) const;

    bool raced = false;
    double score = 0;
    int64_t maxCombo = 0;
    int64_t cashEarned = 0;
    bool gameOver = false;
    int64_t tableTotal = -1;
    int64_t suspectsNeutralised = 0;  // police chase  // the total the game-over table showed; -1 before it did

private:
    HUDManager* hud_ = nullptr;
    int sceneLoads_ = -1;
};

}  // namespace cc
