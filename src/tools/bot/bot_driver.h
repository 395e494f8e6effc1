#pragma once
// The autopilot: drives the player's car like a decent player through the same arrow keys a player
// presses. It keeps the gas down, picks the lane with the most time to the next car, changes lanes
// around slower traffic, brakes when boxed in, tucks in beside cars it passes for close overtakes
// and, on a two-way road, takes spells in the oncoming lanes when they are clear. In the police
// chase it follows the suspect into its lane and rams it.
// Call drive() once per frame after the host's input poll (HeadlessHost::setInputDriver). Where the
// host's own input cannot be fed, driveCar() sets the same inputs on the car's controls directly.

#include <cstdint>

#include "platform/input/input_state.h"

namespace cc {

class CarMover;
class RandomCarSpawner;
class World;

class BotDriver {
public:
    explicit BotDriver(World& world) : world_(world) {}

    void drive(InputState& input);
    void driveCar();

    // What it decided last frame (for tests and tuning).
    int targetLane() const { return targetLane_; }
    float desiredX() const { return desiredX_; }
    bool braking() const { return braking_; }
    bool inOncomingSpell() const { return oncomingSpell_; }

private:
    struct LaneView {
        float timeToCar = 1e9f;   // seconds until we reach the nearest car ahead in the lane
        float gap = 1e9f;         // world units from our front to its near end
        bool occupiedBeside = false;  // a car overlaps our length in that lane now
        float besideRel = 0;          // the largest speed difference to such a car (35 makes a touch a crash)
        bool oncoming = false;    // the lane's traffic comes towards us
    };
    bool findCar();
    void look(LaneView (&lanes)[4]) const;
    int chooseLane(const LaneView (&lanes)[4], int current);
    float closePassOffset(int lane) const;  // lateral shift towards a car we are about to pass
    void chaseSuspect(const LaneView (&lanes)[4], int current);  // police chase: into the suspect's lane
    const float* ramLine(int lane);  // the suspect's x when it is close ahead in that lane, else null
    float ramX_ = 0;
    static void press(InputState& input, Key k, bool down, bool carSees);
    // Decides this frame's keys; false when the bot has nothing to drive (then it lets go).
    bool decide(bool& left, bool& right, bool& gas, bool& brake);

    World& world_;
    CarMover* car_ = nullptr;
    RandomCarSpawner* spawner_ = nullptr;
    int sceneLoads_ = -1;
    int targetLane_ = 2;
    float desiredX_ = 0;
    float lastX_ = 0;
    float holdTimer_ = 0;        // seconds before another lane change is considered
    float spellTimer_ = 12;      // seconds until the next oncoming spell starts / the current one ends
    bool oncomingSpell_ = false;
    bool braking_ = false;
};

}  // namespace cc
