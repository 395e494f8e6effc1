#pragma once
// A texture's mip levels as the renderer makes them, and bilinear samples of them, for tests that
// check what a draw can read from a texture.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/texture.h"

namespace cc::test {

// The texture's mip levels as the renderer makes them (2 × 2 averages).
inline std::vector<Texture> levelsOf(const Texture& t) {
    std::vector<Texture> levels{t};
    while (levels.back().width > 1 || levels.back().height > 1) {
        const Texture& a = levels.back();
        Texture b("level", std::max(a.width / 2, 1), std::max(a.height / 2, 1));
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    const int x0 = std::min(2 * x, a.width - 1), x1 = std::min(2 * x + 1, a.width - 1);
                    const int y0 = std::min(2 * y, a.height - 1), y1 = std::min(2 * y + 1, a.height - 1);
                    b.at(x, y)[c] = uint8_t((a.at(x0, y0)[c] + a.at(x1, y0)[c] + a.at(x0, y1)[c] + a.at(x1, y1)[c] + 2) / 4);
                }
        levels.push_back(std::move(b));
    }
    return levels;
}

// A bilinear sample, clamped to the edge, of channel c.
inline float sample(const Texture& t, float u, float v, int c) {
    const float x = u * float(t.width) - 0.5f, y = v * float(t.height) - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    const auto at = [&](int i, int j) {
        return float(t.at(std::clamp(i, 0, t.width - 1), std::clamp(j, 0, t.height - 1))[c]);
    };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) + (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

}  // namespace cc::test
