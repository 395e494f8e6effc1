#pragma once
// The six locations' recipes, one file each in this folder, and the lookup the race scenes use.

#include <vector>

#include "content/locations/location_recipe.h"

namespace cc {

// Every location, in Level order.
const std::vector<const LocationRecipe*>& locationRecipes();
// The recipe of a level; SUBURB's for a level that has none.
const LocationRecipe& locationRecipe(Level level);

// One per file.
const LocationRecipe& suburbLocation();
const LocationRecipe& desertLocation();
const LocationRecipe& snowLocation();
const LocationRecipe& cityNightLocation();
const LocationRecipe& rainyLocation();
const LocationRecipe& autumnLocation();

}  // namespace cc
