#pragma once
// The night level's parked cars: rows of parked traffic models standing on the parking strip by
// the kerb, outside every lane. Each row rides on one piece of the first road set; the road shows
// one row on each side at a time and picks them anew once per round of the sets.

namespace cc {

class World;
class YolManager2;
struct LocationRecipe;

void buildParkedCars(World& world, const LocationRecipe& loc, YolManager2& road);

}  // namespace cc
