#pragma once
// The game's one seedable random generator (xoshiro256**), identical on every platform.

#include <cstdint>

namespace cc {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t next() {                // 64 random bits (xoshiro256**)
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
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
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t seed_ = 0;
    uint64_t s_[4] = {};
};

}  // namespace cc
