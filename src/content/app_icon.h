#pragma once
// The game's desktop icon, painted with the content toolkit at any size: a sunset road running to
// the horizon inside a rounded square, with a red car seen from behind and its tail lights on.
// The install step writes it in the standard icon sizes.

#include <cstdint>
#include <vector>

namespace cc {

// size × size pixels as RGBA8 rows from the top, straight (not premultiplied) alpha.
std::vector<uint8_t> paintAppIcon(int size);

}  // namespace cc
