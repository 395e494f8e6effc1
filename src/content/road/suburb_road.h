#pragma once
// The SUBURB location's road: two road sets (plain road, a junction stretch), the roadside scenery
// and the location's sky, sun and fog. The road is four lanes, lane centres x = -30, -10, 10, 30,
// inside the ±50 road edge.

namespace cc {

class World;
class YolManager2;
struct RenderSettings;

// Lane centres the spawner uses on this road, lanes 0..3.
inline constexpr float kSuburbLanes[4] = {-30, -10, 10, 30};
inline constexpr float kSuburbPieceLength = 200;  // world units between piece origins

// Creates the pieces of both sets and the "YolManager2" object that streams them.
YolManager2* buildSuburbRoad(World& world);
// Sky colour of the race camera, sun and fog of the location.
void applySuburbLook(RenderSettings& settings);
inline constexpr float kSuburbSky[3] = {0.52f, 0.72f, 0.93f};

}  // namespace cc
