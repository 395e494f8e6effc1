#pragma once
// Builds a location's road from its recipe: the road sets with their pieces, the "YolManager2"
// object that streams them with the location's weather flags, and the night level's parked cars.

namespace cc {

class World;
class YolManager2;
struct LocationRecipe;

YolManager2* buildLocationRoad(World& world, const LocationRecipe& loc);

}  // namespace cc
