#pragma once
// Prices of the garage's upgrades and customisation.

#include <cstdint>

namespace cc {

// The next level of a rating (speed, handling or braking) costs baseUpgradeCost x 2^level, level
// being the levels already bought: 500, 1000, 2000, 4000, ... for the default 500. Saturates at the
// largest cash amount instead of wrapping; a negative level counts as 0.
int32_t upgradeCost(int32_t baseUpgradeCost, int level);

// Cash taken for a price that a table entry times the car's cost multiplier made: truncated
// towards zero (1498.5 takes 1498); never negative, saturating at the largest cash amount.
int32_t chargedPrice(float price);

}  // namespace cc
