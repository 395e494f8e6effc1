#pragma once
// The game's one seedable random generator (xoshiro256**), identical on every platform.

#include <cstdint>

namespace cc {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t next();                 // 64 random bits
    float value();                   // [0, 1]
    float range(float lo, float hi); // [lo, hi]
    int range(int lo, int hi);       // lo..hi, both included; lo when hi < lo
    bool chance(float p);            // true with probability p
    // Moves on as n draws would (value, range or chance each take one): work that skips what
    // its draws were for keeps every later draw the same.
    void discard(int n) {
        for (int i = 0; i < n; ++i) next();
    }

private:
    uint64_t seed_ = 0;
    uint64_t s_[4] = {};
};

}  // namespace cc
