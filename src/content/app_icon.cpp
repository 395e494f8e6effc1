#include "content/app_icon.h"

#include <algorithm>
#include <cmath>

#include "content/toolkit/texture_painter.h"

namespace cc {

std::vector<uint8_t> paintAppIcon(int size) {
    const float s = float(size);
    // Everything is laid out in a 100-unit square and scaled.
    const auto u = [s](float v) { return v * s / 100.f; };
    const float inset = u(4), radius = u(20);
    const float horizon = u(52);

    // The sky: a sunset inside the rounded square, the sun low on the horizon.
    TexturePainter sky(size, size);
    sky.linearGradient({0, u(4)}, {0, horizon}, Color(0.16f, 0.10f, 0.36f), Color(0.98f, 0.45f, 0.22f));
    sky.radialGradient({u(50), horizon}, u(26), Color(1.f, 0.86f, 0.45f), Color(1.f, 0.62f, 0.30f, 0.f));
    // The ground below the horizon, dark, a haze band where it meets the sky.
    sky.rect(0, horizon, s, s - horizon, Color(0.07f, 0.08f, 0.12f));
    sky.rect(0, horizon, s, u(5), Color(0.24f, 0.16f, 0.22f));
    // The road: a trapezoid from the bottom edge to the vanishing point, edges and dashes white.
    const Vec2 road[] = {{u(47), horizon}, {u(53), horizon}, {u(92), u(100)}, {u(8), u(100)}};
    sky.polygon(road, Color(0.30f, 0.31f, 0.35f));
    sky.line({u(47), horizon}, {u(10), u(100)}, std::max(1.f, u(2.2f)), Color(0.95f, 0.95f, 0.92f));
    sky.line({u(53), horizon}, {u(90), u(100)}, std::max(1.f, u(2.2f)), Color(0.95f, 0.95f, 0.92f));
    for (float t0 : {0.08f, 0.30f, 0.58f}) {  // centre dashes, longer as they come near
        const float t1 = t0 + 0.05f + t0 * 0.18f;
        const float y0 = horizon + (u(100) - horizon) * t0, y1 = horizon + (u(100) - horizon) * t1;
        sky.line({u(50), y0}, {u(50), y1}, std::max(1.f, u(1.2f) + u(2.5f) * t0), Color(1.f, 0.85f, 0.25f));
    }
    // The car from behind: body, darker window, two glowing tail lights, tyres.
    const float cx = u(50), cy = u(72);
    sky.roundedRect(cx - u(19), cy + u(6), u(8), u(11), u(2), Color(0.06f, 0.06f, 0.07f));
    sky.roundedRect(cx + u(11), cy + u(6), u(8), u(11), u(2), Color(0.06f, 0.06f, 0.07f));
    sky.roundedRect(cx - u(15), cy - u(12), u(30), u(12), u(5), Color(0.70f, 0.06f, 0.10f));
    sky.roundedRect(cx - u(11), cy - u(10), u(22), u(7), u(3), Color(0.12f, 0.16f, 0.24f));
    sky.roundedRect(cx - u(21), cy - u(2), u(42), u(15), u(5), Color(0.86f, 0.10f, 0.14f));
    for (float side : {-1.f, 1.f}) {
        const Vec2 light{cx + side * u(14.5f), cy + u(3)};
        sky.radialGradient(light, u(9), Color(1.f, 0.25f, 0.2f, 0.55f), Color(1.f, 0.2f, 0.2f, 0.f));
        sky.roundedRect(light.x - u(4.5f), light.y - u(2), u(9), u(4), u(1.5f), Color(1.f, 0.32f, 0.26f));
    }
    sky.rect(cx - u(7), cy + u(7), u(14), u(3.5f), Color(0.95f, 0.95f, 0.90f));  // the number plate

    // Cut the picture to the rounded square: its coverage is the alpha of a white mask.
    TexturePainter mask(size, size);
    mask.roundedRect(inset, inset, s - 2 * inset, s - 2 * inset, radius, Color::white());
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4);
    const auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color c = sky.pixel(x, y);
            const float a = mask.pixel(x, y).a * c.a;
            uint8_t* px = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            px[0] = byte(c.r);
            px[1] = byte(c.g);
            px[2] = byte(c.b);
            px[3] = byte(a);
        }
    return rgba;
}

}  // namespace cc
