/*
 * Computes the picker's colour field on the CPU, each pixel from its hue across and its fade down,
 * and files the finished texture under a fixed path.
 */
#include "content/paint/color_spectrum_texture.h"

#include <algorithm>
#include <cmath>

#include "garage/color_spectrum.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

Color hue(float h) {  // h in 0..1
    // Each channel is a clamped ramp, a third of a turn from the next: h = 0.25 gives r 0.5, g 1
    // and b 0.
    const float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::abs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::abs(h * 6 - 4), 0.0f, 1.0f);
    return {r, g, b};
}

}  // namespace

std::shared_ptr<Texture> paintColorSpectrum() {
    const int w = int(kSpectrumWidth), h = int(kSpectrumHeight);
    auto t = std::make_shared<Texture>("color_spectrum", w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color full = hue((float(x) + 0.5f) / float(w));
            const float t01 = (float(y) + 0.5f) / float(h);  // 0 top .. 1 bottom
            Color c = t01 < 0.5f ? lerp(Color::white(), full, t01 * 2) : lerp(full, Color::black(), (t01 - 0.5f) * 2);
            uint8_t* p = t->at(x, y);
            p[0] = uint8_t(std::lround(c.r * 255));
            p[1] = uint8_t(std::lround(c.g * 255));
            p[2] = uint8_t(std::lround(c.b * 255));
            p[3] = 255;
        }
    // Wrapping would let filtering mix the white top row with the black bottom row.
    t->repeat = false;
    t->mipmaps = false;
    return t;
}

void registerColorSpectrum(World& world) { world.resources().textures().put("ui/color_spectrum", paintColorSpectrum()); }

}  // namespace cc
