#include "platform/render/particle_fringe.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cc {

namespace {

constexpr float kSqrtHalf = 0.70710678f;

// How far the texels at or above each of 256 alpha levels reach, as shares of the half-size:
// across, along, and as the apothem of a regular octagon. Bilinear filtering mixes the four
// nearest texels, so a sample one texel beyond a texel's centre (along either axis, and so to the
// corners of that square) may still hold some of it.
struct Reach {
    std::array<float, 256> x{}, y{}, octagon{};
};

void measureReach(const std::vector<uint8_t>& alpha, int w, int h, Reach& r) {
    const float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t a = alpha[size_t(y) * size_t(w) + size_t(x)];
            if (!a) continue;
            const float rx = (std::abs(float(x) + 0.5f - hw) + 1) / hw, ry = (std::abs(float(y) + 0.5f - hh) + 1) / hh;
            r.x[a] = std::max(r.x[a], std::min(1.0f, rx));
            r.y[a] = std::max(r.y[a], std::min(1.0f, ry));
            r.octagon[a] = std::max(r.octagon[a], std::max({rx, ry, (rx + ry) * kSqrtHalf}));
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

ParticleFringe::Share ParticleFringe::at(float alpha, int level) const {
    if (alpha <= 0) return {0, 0, 0};
    if (alpha > 1) return {};
    const int i = int(std::ceil(alpha * float(kSteps))) - 1;
    return share[size_t(std::clamp(level, 0, levels - 1))][size_t(std::clamp(i, 0, kSteps - 1))];
}

std::shared_ptr<const ParticleFringe> ParticleFringe::of(const Texture& t, float faintest) {
    auto f = std::make_shared<ParticleFringe>();
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() < size_t(t.width) * size_t(t.height) * 4) return f;  // the whole quad
    f->width = t.width;
    f->height = t.height;
    std::vector<uint8_t> alpha(size_t(t.width) * size_t(t.height));
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) alpha[size_t(y) * size_t(t.width) + size_t(x)] = t.at(x, y)[3];
    Reach reach;  // grows level by level: a quad drawn from level l may sample every level up to it
    int w = t.width, h = t.height;
    for (int level = 0; level < kLevels; ++level) {
        measureReach(alpha, w, h, reach);
        Reach upward = reach;  // a texel at or above an alpha level shows wherever a fainter one does
        for (int a = 254; a >= 0; --a) {
            const size_t i = size_t(a);
            upward.x[i] = std::max(upward.x[i], upward.x[i + 1]);
            upward.y[i] = std::max(upward.y[i], upward.y[i + 1]);
            upward.octagon[i] = std::max(upward.octagon[i], upward.octagon[i + 1]);
        }
        for (int i = 0; i < kSteps; ++i) {
            const float a = float(i + 1) / float(kSteps);
            // the faintest texel that still shows at this sprite alpha
            const float texel = std::ceil(faintest / a * 255.0f - 1e-3f);
            const size_t k = size_t(std::max(texel, 1.0f));
            f->share[size_t(level)][size_t(i)] =
                texel > 255 ? Share{0, 0, 0} : Share{upward.x[k], upward.y[k], upward.octagon[k]};
        }
        f->levels = level + 1;
        if (!t.mipmaps || (w == 1 && h == 1)) break;
        alpha = halve(alpha, w, h);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
    // coarser levels than the last measured: the whole quad
    if (t.mipmaps && (w > 1 || h > 1)) f->share[size_t(kLevels - 1)].fill(Share{});
    return f;
}

}  // namespace cc
