#pragma once
// The race scene's "RandomCarSpawner" with the location's lanes and traffic pool.

#include <span>

namespace cc {

class RandomCarSpawner;
class World;

// `rows` are traffic table rows in pool order; empty means the whole table in table order.
RandomCarSpawner* buildTrafficSpawner(World& world, std::span<const float> lanes, std::span<const int> rows = {});

}  // namespace cc
