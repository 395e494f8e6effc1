#pragma once
// The race scenes "lvl1_yeni", "lvl2_yeni", .. (levelSceneName; build index 10 + level), one per
// location recipe. Each holds the race camera, the sound and HUD managers, the wheel controller
// and the control panels, the road and its weather, the traffic spawner and the GameStateManager
// that loads the player's car. What differs between
// the locations (road, light, weather, scenery, traffic) comes from the level's recipe.

#include "core/game_enums.h"

namespace cc {

class World;

inline constexpr int kFirstRaceSceneIndex = 10;

void registerRaceScenes(World& world);
// The scene builder: creates the race scene of a level in the world.
void buildRaceScene(World& world, Level level);

}  // namespace cc
