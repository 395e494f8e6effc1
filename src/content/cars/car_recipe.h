#pragma once
// How one catalogue car's model is built: its body style (the side profile), its proportions, its
// stock paint and rims, its lamps, rear wing and extras. The body builder turns a recipe into the
// model "cars/car<n>"; the catalogue table holds one recipe per car.

#include <cstdint>

#include "platform/engine/math.h"

namespace cc {

enum class BodyStyle : uint8_t {
    MICRO, HATCHBACK, SEDAN, ESTATE, COUPE, PICKUP, SUV, VAN, MUSCLE, ROADSTER, SPORTS, SUPERCAR, POLICE,
};
enum class LampStyle : uint8_t { RECT, ROUND, SLIM, POPUP };
enum class WingStyle : uint8_t { NONE, LIP, WING, TALL };

// Extras, or-ed together.
inline constexpr uint32_t kScoop = 1;        // bonnet scoop
inline constexpr uint32_t kRoofRack = 2;     // roof bars
inline constexpr uint32_t kBullBar = 4;      // chrome bar over the front bumper
inline constexpr uint32_t kTwinExhaust = 8;  // two chrome tail pipes
inline constexpr uint32_t kSidePipes = 16;   // exhausts along the sills
inline constexpr uint32_t kVents = 32;       // dark intakes behind the doors
inline constexpr uint32_t kLightBar = 64;    // roof lamp bar (off-road lamps, or the siren bar)

struct CarRecipe {
    BodyStyle style = BodyStyle::HATCHBACK;
    float lengthScale = 1;  // on the style's length
    float heightScale = 1;  // on the style's height
    Color paint;            // stock paint, before the player's colour
    Color rim;              // wheel rim colour of the stock wheel
    LampStyle lamps = LampStyle::RECT;
    WingStyle wing = WingStyle::NONE;
    uint32_t extras = 0;
    int engineClass = 1;    // engine sound 1..6: hatch, turbo four, V6, V8, V12, flat six
};

// Proportions of a body style before the recipe's scales, in world units.
struct StyleSize {
    float length, halfWidth, height, wheelRadius;
};
StyleSize styleSize(BodyStyle style);

}  // namespace cc
