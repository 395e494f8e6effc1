// Upgrade prices per level and the truncation of customisation prices.

#include "economy/upgrade_cost.h"

#include <gtest/gtest.h>

#include <limits>

namespace cc {
namespace {

TEST(UpgradeCost, DoublesPerLevelFromTheCarsBase) {
    // Each level is one doubling: 500 at level 22 is 500 * 4194304 = 2097152000, which still fits
    // 32 bits. Level 23 would pass the limit and is held at the maximum; a negative level costs
    // the base.
    const struct { int32_t base; int level; int32_t cost; } cases[] = {
        {500, 0, 500},   {500, 1, 1000},  {500, 2, 2000},  {500, 3, 4000}, {500, 5, 16000},
        {750, 2, 3000},  {500, -1, 500},  {0, 4, 0},       {500, 22, 2097152000},
        {500, 23, std::numeric_limits<int32_t>::max()},   {500, 40, std::numeric_limits<int32_t>::max()}};
    for (auto c : cases) EXPECT_EQ(upgradeCost(c.base, c.level), c.cost) << c.base << " at level " << c.level;
}

TEST(ChargedPrice, TruncatesAndNeverGoesNegative) {
    // The fraction is cut, not rounded: 4500 * 0.333 is about 1498.5 and charges 1498. NaN charges
    // 0.
    const struct { float price; int32_t charged; } cases[] = {
        {4500 * 1.25f, 5625}, {4500 * 0.333f, 1498}, {7500, 7500}, {0.9f, 0}, {-5, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0}, {3e9f, std::numeric_limits<int32_t>::max()}};
    for (auto c : cases) EXPECT_EQ(chargedPrice(c.price), c.charged) << c.price;
}

}  // namespace
}  // namespace cc
