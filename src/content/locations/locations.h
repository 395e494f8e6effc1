#pragma once
// The locations' recipes, one file each in this folder, and the lookup the race scenes use.
//
// The list is made from the folder when the game is configured: every .cpp here other than
// locations.cpp is a recipe file, and the file <stem>.cpp defines its recipe with
// CC_LOCATION_RECIPE(<stem>). A new location is one new file (see README.md).

#include <vector>

#include "content/locations/location_recipe.h"

// The definition of a recipe file's location; the name must be the file's name without ".cpp".
#define CC_LOCATION_RECIPE(stem) const ::cc::LocationRecipe& ccLocationRecipe_##stem()

namespace cc {

// Every location, in Level order.
const std::vector<const LocationRecipe*>& locationRecipes();
// The recipe of a level; the first location's for a level that has none.
const LocationRecipe& locationRecipe(Level level);

}  // namespace cc
