#include "content/locations/locations.h"

#include <algorithm>

namespace cc {

// One CC_LOCATION(stem) line per recipe file of this folder, written by the build (src/CMakeLists.txt).
#define CC_LOCATION(stem) CC_LOCATION_RECIPE(stem);
#include "content/locations/location_list.inc"
#undef CC_LOCATION

const std::vector<const LocationRecipe*>& locationRecipes() {
    static const std::vector<const LocationRecipe*> all = [] {
        std::vector<const LocationRecipe*> list = {
#define CC_LOCATION(stem) &ccLocationRecipe_##stem(),
#include "content/locations/location_list.inc"
#undef CC_LOCATION
        };
        std::stable_sort(list.begin(), list.end(),
                         [](const LocationRecipe* a, const LocationRecipe* b) { return a->level < b->level; });
        return list;
    }();
    return all;
}

const LocationRecipe& locationRecipe(Level level) {
    const std::vector<const LocationRecipe*>& all = locationRecipes();
    for (const LocationRecipe* r : all)
        if (r->level == level) return *r;
    return *all.front();
}

}  // namespace cc
