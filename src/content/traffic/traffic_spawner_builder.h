#pragma once
// The race scene's "RandomCarSpawner" with the location's lanes and traffic pool.

#include <span>

namespace cc {

class RandomCarSpawner;
class World;

RandomCarSpawner* buildTrafficSpawner(World& world, std::span<const float> lanes);

}  // namespace cc
