#include "platform/render/particle_fringe.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cc {

namespace {

constexpr float kSqrtHalf = 0.70710678f;

// How far the samples at or above each of 256 alpha levels reach, as shares of the half-size:
// across, along, and as the apothem of a regular octagon; reach[k] holds every sample of k - 1
// or more (a sample is a mix of texels, not a whole level).
struct Reach {
    std::array<float, 256> x{}, y{}, octagon{};
    void add(float value, float rx, float ry) {
        if (value <= 0) return;
        const size_t k = size_t(std::clamp(int(std::ceil(value)), 1, 255));
        x[k] = std::max(x[k], std::min(1.0f, rx));
        y[k] = std::max(y[k], std::min(1.0f, ry));
        octagon[k] = std::max(octagon[k], std::max({rx, ry, (rx + ry) * kSqrtHalf}));
    }
};

// Bilinear samples on a grid of quarter texels: inside a cell of that grid (which never crosses
// a line through texel centres) a bilinear sample is linear along each axis, so it stays within
// its corners' values, and a cell whose corners are all below a level holds no sample at it.
constexpr int kSub = 4;

void measureBilinearReach(const std::vector<uint8_t>& alpha, int w, int h, bool repeat, Reach& r) {
    const int gw = w * kSub + 1, gh = h * kSub + 1;
    auto texel = [&](int x, int y) {
        x = repeat ? (x % w + w) % w : std::clamp(x, 0, w - 1);
        y = repeat ? (y % h + h) % h : std::clamp(y, 0, h - 1);
        return float(alpha[size_t(y) * size_t(w) + size_t(x)]);
    };
    std::vector<float> grid(size_t(gw) * size_t(gh));
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) {
            const float x = float(i) / kSub - 0.5f, y = float(j) / kSub - 0.5f;
            const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
            const float fx = x - float(x0), fy = y - float(y0);
            grid[size_t(j) * size_t(gw) + size_t(i)] = (texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx) * (1 - fy) +
                                                       (texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx) * fy;
        }
    const float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
    for (int j = 0; j + 1 < gh; ++j)
        for (int i = 0; i + 1 < gw; ++i) {
            const size_t at = size_t(j) * size_t(gw) + size_t(i);
            const float v = std::max({grid[at], grid[at + 1], grid[at + size_t(gw)], grid[at + size_t(gw) + 1]});
            // the cell's corner farthest from the middle
            const float cx = std::max(std::abs(float(i) / kSub - hw), std::abs(float(i + 1) / kSub - hw));
            const float cy = std::max(std::abs(float(j) / kSub - hh), std::abs(float(j + 1) / kSub - hh));
            r.add(v, cx / hw, cy / hh);
        }
}

// Unfiltered: a sample is the texel it falls in, out to the texel's outer edges.
void measureNearestReach(const std::vector<uint8_t>& alpha, int w, int h, Reach& r) {
    const float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.add(float(alpha[size_t(y) * size_t(w) + size_t(x)]), (std::abs(float(x) + 0.5f - hw) + 0.5f) / hw,
                  (std::abs(float(y) + 0.5f - hh) + 0.5f) / hh);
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
        if (t.filtered) measureBilinearReach(alpha, w, h, t.repeat, reach);
        else measureNearestReach(alpha, w, h, reach);
        Reach upward = reach;  // a sample at or above an alpha level shows wherever a fainter one does
        for (int a = 254; a >= 0; --a) {
            const size_t i = size_t(a);
            upward.x[i] = std::max(upward.x[i], upward.x[i + 1]);
            upward.y[i] = std::max(upward.y[i], upward.y[i + 1]);
            upward.octagon[i] = std::max(upward.octagon[i], upward.octagon[i + 1]);
        }
        for (int i = 0; i < kSteps; ++i) {
            const float a = float(i + 1) / float(kSteps);
            // the faintest sample that still shows at this sprite alpha
            const float faintestSample = faintest / a * 255.0f;
            const size_t k = size_t(std::clamp(int(std::floor(faintestSample)), 1, 255));
            f->share[size_t(level)][size_t(i)] =
                faintestSample > 255 ? Share{0, 0, 0} : Share{upward.x[k], upward.y[k], upward.octagon[k]};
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
