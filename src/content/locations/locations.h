#pragma once
// The locations' recipes, one file each in this folder, and the lookup the race scenes use.
//
// The list is made from the folder when the game is configured: every .cpp here other than
// locations.cpp is a recipe file, and the file <stem>.cpp defines its recipe with
// CC_LOCATION_RECIPE(<stem>). A new location is one new file (see README.md). The list is handed
// to the game (setLocationEntries, core/location_entry.h) when the program starts and whenever it
// changes.

#include <string_view>
#include <vector>

#include "content/locations/location_recipe.h"

// The definition of a recipe file's location; the name must be the file's name without ".cpp".
#define CC_LOCATION_RECIPE(stem) const ::cc::LocationRecipe& ccLocationRecipe_##stem()

namespace cc {

// Every location, in Level order.
const std::vector<const LocationRecipe*>& locationRecipes();
// The recipe of a level; the first location's for a level that has none.
const LocationRecipe& locationRecipe(Level level);
// The recipe whose --level name (locationId) is id; null when none has it.
const LocationRecipe* findLocationRecipe(std::string_view id);

// A location made somewhere other than this folder's files (a test's), added to the list until it
// is removed; it must outlive its place in the list. False when its level is taken.
bool addLocationRecipe(const LocationRecipe& recipe);
void removeLocationRecipe(const LocationRecipe& recipe);

}  // namespace cc
