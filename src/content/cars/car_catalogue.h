#pragma once
// The car catalogue: one row per car, ID 1..39, in garage order. Each row holds the car's authored
// values (price, ratings, upgrade limits, prices of its customisation, flags) and its model recipe.

#include <span>

#include "content/cars/car_recipe.h"
#include "garage/car_traits.h"

namespace cc {

struct CatalogueCar {
    CarTraits traits;
    CarRecipe model;
};

// Every car, in garage order (position 0 first).
std::span<const CatalogueCar> carCatalogue();
// The car with this ID, or nullptr.
const CatalogueCar* catalogueCar(int carID);

}  // namespace cc
