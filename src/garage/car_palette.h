#pragma once
// The fixed paint palette, colour numbers 0..6 (7 is the custom colour of the colour picker).
// Every entry is opaque: a tint with alpha 0 would make the car vanish wherever alpha counts.

#include "platform/engine/math.h"

namespace cc {

class Texture;

struct CarPalette {
    static constexpr int SIZE = 7;         // colour numbers 0..6
    static constexpr int CUSTOM_COLOR = 7;
    // orange, blue, red, green, purple, black, gray; an out-of-range number reads as orange.
    static Color color(int colorNo);
    // The paint of the custom colour at thumb position (x, y): the spectrum's colour there, sampled
    // as the picker samples it (spectrumColorAt), made opaque; white when there is no spectrum.
    static Color spectrumColor(const Texture* spectrum, const Vec3& thumbPos);
};

}  // namespace cc
