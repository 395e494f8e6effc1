#include "content/locations/locations.h"

#include <algorithm>

#include "core/location_entry.h"

namespace cc {

// One CC_LOCATION(stem) line per recipe file of this folder, written by the build (src/CMakeLists.txt).
#define CC_LOCATION(stem) CC_LOCATION_RECIPE(stem);
#include "content/locations/location_list.inc"
#undef CC_LOCATION

namespace {

bool byLevel(const LocationRecipe* a, const LocationRecipe* b) { return a->level < b->level; }

// Hands the list to the rest of the game, which keeps the entries (the recipes' first part).
void publish(const std::vector<const LocationRecipe*>& list) {
    setLocationEntries(std::vector<const LocationEntry*>(list.begin(), list.end()));
}

std::vector<const LocationRecipe*>& recipeList() {
    static std::vector<const LocationRecipe*> all = [] {
        std::vector<const LocationRecipe*> list = {
#define CC_LOCATION(stem) &ccLocationRecipe_##stem(),
#include "content/locations/location_list.inc"
#undef CC_LOCATION
        };
        std::stable_sort(list.begin(), list.end(), byLevel);
        publish(list);
        return list;
    }();
    return all;
}

// The offers are filled when the program starts, so whatever asks them first finds every location.
[[maybe_unused]] const bool kLocationsPublished = !recipeList().empty();

}  // namespace

const std::vector<const LocationRecipe*>& locationRecipes() { return recipeList(); }

const LocationRecipe& locationRecipe(Level level) {
    const std::vector<const LocationRecipe*>& all = locationRecipes();
    for (const LocationRecipe* r : all)
        if (r->level == level) return *r;
    return *all.front();
}

const LocationRecipe* findLocationRecipe(std::string_view id) {
    for (const LocationRecipe* r : locationRecipes())
        if (locationId(*r) == id) return r;
    return nullptr;
}

bool addLocationRecipe(const LocationRecipe& recipe) {
    std::vector<const LocationRecipe*>& all = recipeList();
    for (const LocationRecipe* r : all)
        if (r->level == recipe.level) return false;
    all.insert(std::upper_bound(all.begin(), all.end(), &recipe, byLevel), &recipe);
    publish(all);
    return true;
}

void removeLocationRecipe(const LocationRecipe& recipe) {
    std::vector<const LocationRecipe*>& all = recipeList();
    all.erase(std::remove(all.begin(), all.end(), &recipe), all.end());
    publish(all);
}

}  // namespace cc
