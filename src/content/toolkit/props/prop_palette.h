#pragma once
// The colours a location gives the shared roadside props.

#include <vector>

#include "platform/engine/math.h"

namespace cc {

struct PropPalette {
    std::vector<Color> foliage;         // crowns, needles, scrub
    Color trunk, rock, rockDark, snow;
    std::vector<Color> walls, roofs;
    Color windowDark, windowLit;
    float litWindowShare = 0;           // share of windows lit (0 by day)
    std::vector<Color> neon;            // shop signs (night)
    Color post, lampHead, lampPool;     // lamp posts; the lamp's head; its light on the ground
    bool lampsLit = false;              // lamp heads glow and light pools lie under them
    Color fence;
    std::vector<Color> fields;          // field strips (autumn stubble, ploughed earth)
    std::vector<Color> leaves;          // fallen leaves
};

}  // namespace cc
