#pragma once
// What start-up settles in storage and hands to the running game. The start scene and the logo
// scene run their parts in the chain; a start straight into a scene (--scene, --race) runs all of
// it before the first scene loads. Every step is idempotent, so running it again changes nothing.

namespace cc {

class World;

class GameStartup {
public:
    // The start scene's part: Globals::playedOnce, and the install markers of a first start.
    static void readPlayedOnce();
    // The logo scene's part: first-played dates and the city bonus (Globals::cityHas2X), the
    // negative-cash guard (GameStateManager::showFree100K), the video-offer counter, graphics
    // quality, target frame rate and replay capability, then the platform services.
    static void settleStoredValues(World& world);
    // The player's stored controls into GameStateManager: steering, acceleration, left-hand
    // traffic, graphics quality and the tilt calibration.
    static void loadStoredControls();
    // The language set-up (LocalizeAtlas::settle), then everything above, in order.
    static void runAll(World& world);
};

}  // namespace cc
