/*
 * Turns upgrade levels and fractional prices into whole cash amounts, capped at the 32-bit
 * maximum.
 */
#include "economy/upgrade_cost.h"

#include <cmath>
#include <limits>

namespace cc {

int32_t upgradeCost(int32_t baseUpgradeCost, int level) {
    if (baseUpgradeCost <= 0) return 0;
    if (level < 0) level = 0;
    // From level 31 even a base of 1 exceeds the cap, and stopping here keeps the shift within 64
    // bits.
    if (level >= 31) return std::numeric_limits<int32_t>::max();
    // Widened before shifting: 500 at level 22 gives 2097152000, while level 23 gives 4194304000
    // and is capped.
    const int64_t cost = int64_t(baseUpgradeCost) << level;
    return cost > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(cost);
}

int32_t chargedPrice(float price) {
    if (!(price > 0)) return 0;  // negative and NaN
    // This is the largest float below 2^31; a greater one would overflow the conversion.
    if (price >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
    return int32_t(std::trunc(price));
}

}  // namespace cc
