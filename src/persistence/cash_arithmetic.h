#pragma once
// Cash is one signed 32-bit total. Additions are done in 64 bits and held at the 32-bit limits:
// wrapping would turn a fortune negative, which start-up then replaces by 100000.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace cc {

constexpr int32_t addCashSaturating(int32_t total, int64_t amount) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // Clamping the amount first keeps the 64-bit sum itself from overflowing.
    const int64_t sum = int64_t(total) + std::clamp<int64_t>(amount, lo - hi, hi - lo);
    return int32_t(std::clamp<int64_t>(sum, lo, hi));
}

}  // namespace cc
