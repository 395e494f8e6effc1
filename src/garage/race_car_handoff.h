#pragma once
// Hands a garage car to the race through the GameStateManager statics: the ratings the driving
// model reads (speed + 30, handling, braking), the car number, extra life, wheel, vinyl and the
// colour or livery. The garage's play button and a race started from the command line both go
// through here.

#include "platform/engine/math.h"

namespace cc {

struct CarTraits;

struct RaceCar {
    const CarTraits* traits = nullptr;
    int speedLevel = 0, handlingLevel = 0, brakingLevel = 0;
    int colorNo = 0;            // 0..6 palette, 7 custom
    Color customColor{1, 1, 1, 1};  // the colour of colour number 7
    bool hasMaterials = false;  // the colour number picks a livery instead of a tint
    int wheelNo = 0, vinylNo = 0;
};

// The car as the player left it in storage: capped levels, colour (the police car's livery by its
// rule), wheel and vinyl; the custom colour is sampled from `spectrum` when given.
RaceCar storedRaceCar(const CarTraits& traits, const class Texture* spectrum = nullptr);
void handCarToRace(const RaceCar& car);

}  // namespace cc
