#pragma once
// The thirty wheel designs, numbered 0..29 as the garage lists them: one row per design, read by the
// wheel builder for the race's low-detail wheel, the garage's detailed wheel and its thumbnail.

#include <array>
#include <cstdint>

#include "platform/engine/math.h"

namespace cc {

enum class WheelStyle : uint8_t {
    Spokes,       // straight spokes, slightly concave
    SplitSpokes,  // pairs of thin spokes from one root
    MultiSpoke,   // many thin spokes
    Mesh,         // crossing spokes forming a lattice
    DeepDish,     // spokes set far back behind a wide polished lip
    Turbine,      // curved blades like a turbine's
    Steelie,      // pressed steel disc with small holes and a hub cap
    OffRoad,      // chunky spokes, beadlock ring, block tread
    Star,         // spokes wide at the hub, pointed at the rim
    Disc,         // flat aero disc with short slots
    Wire,         // dense laced wire spokes and a knock-off spinner
    Blade,        // spokes narrow at the hub, wide and twisted at the rim
    YSpoke,       // spokes that fork half way out
    Holes,        // solid disc with large round holes
};

enum class Tread : uint8_t {
    Slick,      // smooth racing tread
    Street,     // two grooves round the tread
    Block,      // off-road lugs
    Whitewall,  // street tread and a white ring on the sidewall
};

struct WheelDesign {
    const char* name;    // for diagnostics and test names
    WheelStyle style;
    int spokes;          // spokes, blades, holes or slots
    Color rim;           // main finish of the spokes and face
    Color accent;        // lip, centre cap, beadlock ring, spinner
    float rimRatio;      // rim radius / tyre radius: 0.55 balloon .. 0.8 low profile
    float dish;          // depth of the spoke face behind the lip, share of the half width 0..0.7
    float spokeWidth;    // world units at the rim
    Tread tread;
    float twist;         // degrees the spoke turns from hub to rim (turbine, blade)
};

inline constexpr int kWheelDesignCount = 30;

// The table, indexed by wheel number.
const std::array<WheelDesign, kWheelDesignCount>& wheelDesigns();
// The design of a wheel number; numbers outside 0..29 read as wheel 0.
const WheelDesign& wheelDesign(int wheelNo);

// Every wheel shares the race car's wheel size (world units).
inline constexpr float kWheelRadius = 1.85f;
inline constexpr float kWheelWidth = 1.5f;

}  // namespace cc
