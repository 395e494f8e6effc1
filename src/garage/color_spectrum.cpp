/*
 * Turns a thumb position on the colour picker into a colour: spectrumColorAt shifts the centred
 * position into 0..1, and sampleBilinear blends the four nearest pixels.
 */
#include "garage/color_spectrum.h"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

// Clamping repeats the edge pixels, since the sampler asks for neighbours one step outside the
// image.
Color texel(const Texture& t, int x, int y) {
    const uint8_t* p = t.at(std::clamp(x, 0, t.width - 1), std::clamp(y, 0, t.height - 1));
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace

Color sampleBilinear(const Texture& image, float u, float v) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4)
        return Color::clear();
    // NaN would pass through clamp and make the conversion to int undefined, so the centre is used
    // instead.
    if (!std::isfinite(u) || !std::isfinite(v)) u = v = 0.5f;
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    // x across, y down the image's rows
    const float x = u * float(image.width) - 0.5f, y = (1 - v) * float(image.height) - 0.5f;
    // floor is needed because x can be negative: u = 0 gives x = -0.5, x0 = -1 and fx = 0.5, and
    // both neighbours clamp to column 0.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    const Color a = texel(image, x0, y0), b = texel(image, x0 + 1, y0);
    const Color c = texel(image, x0, y0 + 1), d = texel(image, x0 + 1, y0 + 1);
    return lerp(lerp(a, b, fx), lerp(c, d, fx), fy);
}

Color spectrumColorAt(const Texture& spectrum, Vec2 thumb) {
    // A thumb x of -84 gives u = 0, 0 gives 0.5 and 84 gives 1.
    return sampleBilinear(spectrum, (thumb.x + kSpectrumWidth * 0.5f) / kSpectrumWidth,
                          (thumb.y + kSpectrumHeight * 0.5f) / kSpectrumHeight);
}

}  // namespace cc
