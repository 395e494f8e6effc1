#include "content/locations/locations.h"

namespace cc {

const std::vector<const LocationRecipe*>& locationRecipes() {
    static const std::vector<const LocationRecipe*> all = {&suburbLocation(), &desertLocation(), &snowLocation(),
                                                           &cityNightLocation(), &rainyLocation(), &autumnLocation()};
    return all;
}

const LocationRecipe& locationRecipe(Level level) {
    for (const LocationRecipe* r : locationRecipes())
        if (r->level == level) return *r;
    return suburbLocation();
}

}  // namespace cc
