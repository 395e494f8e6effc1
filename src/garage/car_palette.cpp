#include "garage/car_palette.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/texture.h"

namespace cc {

Color CarPalette::color(int colorNo) {
    static constexpr Color kColors[SIZE] = {
        {0.91f, 0.533f, 0.039f, 1}, {0.106f, 0.267f, 0.643f, 1}, {0.62f, 0.063f, 0.024f, 1},
        {0.448f, 0.709f, 0.233f, 1}, {0.455f, 0.161f, 0.545f, 1}, {0.059f, 0.059f, 0.059f, 1},
        {0.746f, 0.746f, 0.746f, 1},
    };
    return kColors[colorNo >= 0 && colorNo < SIZE ? colorNo : 0];
}

Color CarPalette::spectrumColor(const Texture* spectrum, const Vec3& thumbPos) {
    if (!spectrum || spectrum->width < 1 || spectrum->height < 1 || spectrum->pixels.empty()) return Color::white();
    const float u = std::clamp((thumbPos.x + 84) / 168, 0.0f, 1.0f);
    const float v = std::clamp((thumbPos.y + 55) / 110, 0.0f, 1.0f);
    // Texel centres; row 0 is the bottom of the widget.
    const float fx = u * float(spectrum->width - 1), fy = (1 - v) * float(spectrum->height - 1);
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, spectrum->width - 1), y1 = std::min(y0 + 1, spectrum->height - 1);
    const float tx = fx - float(x0), ty = fy - float(y0);
    Color out{0, 0, 0, 1};
    for (int c = 0; c < 3; ++c) {
        const float a = spectrum->at(x0, y0)[c] * (1 - tx) + spectrum->at(x1, y0)[c] * tx;
        const float b = spectrum->at(x0, y1)[c] * (1 - tx) + spectrum->at(x1, y1)[c] * tx;
        (&out.r)[c] = (a * (1 - ty) + b * ty) / 255.0f;
    }
    return out;
}

}  // namespace cc
