// The --level names come from the location recipes, so a new recipe file is a new name here too.
#include "app/command_line.h"
#include "content/locations/locations.h"

namespace cc {

std::vector<std::string> levelNames() {
    std::vector<std::string> names;
    for (const LocationRecipe* r : locationRecipes()) names.push_back(locationId(*r));
    return names;
}

}  // namespace cc
