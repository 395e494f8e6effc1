/*
 * Turns a colour number, or a thumb position on the picker's spectrum, into a paint colour, with a
 * fallback for input that has no colour of its own.
 */
#include "garage/car_palette.h"

#include "garage/color_spectrum.h"

namespace cc {

Color CarPalette::color(int colorNo) {
    static constexpr Color kColors[SIZE] = {
        {0.91f, 0.533f, 0.039f, 1}, {0.106f, 0.267f, 0.643f, 1}, {0.62f, 0.063f, 0.024f, 1},
        {0.448f, 0.709f, 0.233f, 1}, {0.455f, 0.161f, 0.545f, 1}, {0.059f, 0.059f, 0.059f, 1},
        {0.746f, 0.746f, 0.746f, 1},
    };
    // CUSTOM_COLOR, 7, is no table entry, so it gives entry 0 just as -1 does.
    return kColors[colorNo >= 0 && colorNo < SIZE ? colorNo : 0];
}

Color CarPalette::spectrumColor(const Texture* spectrum, const Vec3& thumbPos) {
    if (!spectrum || spectrum->width < 1 || spectrum->height < 1) return Color::white();
    Color c = spectrumColorAt(*spectrum, {thumbPos.x, thumbPos.y});
    c.a = 1;
    return c;
}

}  // namespace cc
