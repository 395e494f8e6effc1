#include "platform/render/particle_fringe.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cc {

namespace {

// Mip levels a particle's quad is drawn from while it is big enough on screen for its fringe to
// matter; smaller quads cost a few pixels whatever is drawn.
constexpr int kLevels = 3;

// The farthest reach of the texels at or above each of 256 alpha levels, as a share of the
// half-size along either axis, raised (never lowered) into `reach`. Bilinear filtering mixes the
// four nearest texels, so a sample one texel beyond the last texel of an alpha is below it.
void measureReach(const std::vector<uint8_t>& alpha, int w, int h, std::array<float, 256>& reach) {
    const float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t a = alpha[size_t(y) * size_t(w) + size_t(x)];
            if (!a) continue;
            const float rx = (std::abs(float(x) + 0.5f - hw) + 1) / hw, ry = (std::abs(float(y) + 0.5f - hh) + 1) / hh;
            reach[a] = std::max(reach[a], std::min(1.0f, std::max(rx, ry)));
        }
}

// The next smaller level, each texel the mean of the 2 × 2 above it, as the upload makes it.
std::vector<uint8_t> halve(const std::vector<uint8_t>& alpha, int w, int h) {
    const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
    std::vector<uint8_t> out(size_t(nw) * size_t(nh));
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            int sum = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    sum += alpha[size_t(std::min(y * 2 + dy, h - 1)) * size_t(w) + size_t(std::min(x * 2 + dx, w - 1))];
            out[size_t(y) * size_t(nw) + size_t(x)] = uint8_t((sum + 2) / 4);
        }
    return out;
}

}  // namespace

float ParticleFringe::at(float alpha) const {
    if (alpha <= 0) return 0;
    const int i = int(std::ceil(alpha * float(kSteps))) - 1;
    return share[size_t(std::clamp(i, 0, kSteps - 1))];
}

std::shared_ptr<const ParticleFringe> ParticleFringe::of(const Texture& t, float faintest) {
    auto f = std::make_shared<ParticleFringe>();
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() < size_t(t.width) * size_t(t.height) * 4) {
        f->share.fill(1);  // nothing known of the texture: the whole quad
        return f;
    }
    std::vector<uint8_t> alpha(size_t(t.width) * size_t(t.height));
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) alpha[size_t(y) * size_t(t.width) + size_t(x)] = t.at(x, y)[3];
    std::array<float, 256> reach{};
    int w = t.width, h = t.height;
    for (int level = 0; level < kLevels; ++level) {
        measureReach(alpha, w, h, reach);
        if (!t.mipmaps || (w == 1 && h == 1)) break;
        alpha = halve(alpha, w, h);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
    for (int a = 254; a >= 0; --a) reach[size_t(a)] = std::max(reach[size_t(a)], reach[size_t(a) + 1]);
    for (int i = 0; i < kSteps; ++i) {
        const float a = float(i + 1) / float(kSteps);
        // the faintest texel that still shows at this particle alpha
        const float texel = std::ceil(faintest / a * 255.0f - 1e-3f);
        f->share[size_t(i)] = texel > 255 ? 0 : reach[size_t(std::max(texel, 1.0f))];
    }
    return f;
}

}  // namespace cc
