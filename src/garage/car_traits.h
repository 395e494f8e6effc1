#pragma once
// The authored values of one catalogue car: what the garage scene sets on its CarProperties
// record and what the race reads when a car is started from the command line. The table of all
// 39 cars is content (content/cars/car_catalogue).

#include <string_view>

namespace cc {

struct CarTraits {
    int carID = 1;                    // 1..39; the model resource is "cars/car" + (carID - 1)
    int garagePosition = 0;           // index in the garage's parallel arrays
    std::string_view name;            // the car's own (fictional) name
    std::string_view bodyStyle;       // "hatchback", "sedan", ... for the garage caption
    float cost = 0;                   // cash
    float offerCost = 0;              // cash while the first-day price drop runs
    float baseSpeed = 25;             // ratings at upgrade level 0; each level adds 5
    float baseHandling = 60;
    float baseBraking = 40;
    float maxSpeedUpgradeLevel = 4;
    float maxHandlingUpgradeLevel = 4;
    float maxBrakingUpgradeLevel = 4;
    int baseUpgradeCost = 500;        // first level of any upgrade; each further level doubles
    int paintCost = 1000;             // the custom colour
    float generalCostMultiplier = 1;  // scales this car's colour, wheel and vinyl prices
    int bodyColorMatIndex = 0;        // paint slot of the body renderer
    float openableFarAngle = 0;       // degrees the pop-up headlight covers turn; 0 = no pop-ups
    bool hasFreeOffer = false;        // can be unlocked by one rewarded video
    bool isPremium = false;           // owned from the first run
    bool available = false;           // owned from the start
    bool extraLife = false;           // one extra life in every race
    bool newCar = false;              // new-car badge while not owned
    bool hasPriceDrop = false;        // takes part in the first-day price drop

    static constexpr float kRatingPerLevel = 5;
    static constexpr float rating(float base, int level) { return base + float(level) * kRatingPerLevel; }
    static constexpr float kMaxRating = 131;  // the garage's rating bars are scaled for this
};

}  // namespace cc
