#pragma once
// The weather volumes the road leap-frogs ahead of the camera: "particles/snow_low_2" (falling
// snow) and "particles/my_rain" (rain streaks slanting towards the driver, splashes on the road).
// Each covers one road piece: 280 wide, from the road up to the volume's height, one piece long.
// And "particles/desert_dust": sand blown across the road ahead of the camera (see HeatHaze).

namespace cc {

class World;

void registerWeatherParticles(World& world);

}  // namespace cc
