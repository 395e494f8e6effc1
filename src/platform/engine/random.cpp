/*
 * Seeds the generator and shapes its raw bits into floats and integers.
 */
#include "platform/engine/random.h"

namespace cc {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // Spreads one seed over four words, so even seed 0 avoids the all-zero state, from which
    // xoshiro never leaves.
    for (auto& s : s_) s = splitmix(x);
}

float Random::value() { return float(next() >> 40) / float((1u << 24) - 1); }

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // 64-bit arithmetic avoids int overflow; 1..6 gives a span of 6.
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    return int(int64_t(lo) + int64_t(next() % span));
}

bool Random::chance(float p) { return value() < p; }

}  // namespace cc
