#pragma once
// The thirty vinyls (side decals), numbered 1..30 as the garage lists them (0 is no vinyl): one
// row per vinyl, painted by the vinyl painter at both detail levels and for the list's picture.

#include <array>
#include <cstdint>

#include "platform/engine/math.h"

namespace cc {

enum class VinylKind : uint8_t {
    RacingStripes, Pinstripe, Flames, Roundel, Tribal, Camouflage, CheckeredBand, Splashes, Lightning,
    Swoosh, NumberBox, CheckerFade, Splatter, TigerStripes, Honeycomb, SpeedLines, Chevrons, Stars,
    PixelCamo, DiagonalBand, Circuit, RetroSweep, PixelFade,
};

struct VinylDesign {
    const char* name;  // for diagnostics and test names
    VinylKind kind;
    Color a, b, c;     // the design's colours, main first
    int number;        // racing number for the numbered kinds
    uint32_t seed;     // scattered kinds (camouflage, splashes, stars)
};

inline constexpr int kVinylCount = 30;  // vinyl numbers 1..30

// The design of vinyl number 1..30 (others read as vinyl 1).
const VinylDesign& vinylDesign(int vinylNo);
const std::array<VinylDesign, kVinylCount>& vinylDesigns();  // index = vinyl number - 1

}  // namespace cc
