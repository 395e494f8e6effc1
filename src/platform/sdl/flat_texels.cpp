#include "platform/sdl/flat_texels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/engine/texture.h"

namespace cc {

namespace {

constexpr size_t kMostKept = 4096;     // rectangles that move (scrolled strips) must not grow it forever
constexpr float kSmallestCut = 2;      // texels: a part this small that is not flat stays textured
constexpr size_t kMostParts = 1024;    // a picture with no flat parts is not cut finer than this
constexpr size_t kMostPieces = 96;     // after merging: more than this is drawn whole
// What a piece costs a software rasteriser, in pixels of one colour: a textured pixel about four,
// and every quad its vertices, set-up and binning, measured at about the fill of 300 pixels.
// (A cheaper piece cut corners into many small ones and drew slower; a dearer one kept too much
// textured.)
constexpr double kTexturedCost = 4, kPieceCost = 300;

}  // namespace

size_t FlatTexels::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture) ^ (size_t(k.version) * 0x9e3779b97f4a7c15ull) ^ size_t(k.lastLevel) ^
               (size_t(uint16_t(k.sizeStep[0])) << 20) ^ (size_t(uint16_t(k.sizeStep[1])) << 40);
    for (float f : {k.u0, k.v0, k.u1, k.v1}) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        h = h * 31 + bits;
    }
    return h;
}

// Cuts the texture rectangle, in texel-centre coordinates (texel i's centre at i), into boxes that
// are flat or not, then merges neighbours of one kind again.
class FlatTexels::Cutter {
public:
    struct Part {
        float x0, y0, x1, y1;
        bool flat;
        uint8_t rgba[4];
    };

    Cutter(const Texture& t, const Vec4& uv, int lastLevel, Vec2 pixels, std::vector<Part>& parts)
        : t_(t), lastLevel_(lastLevel), pixels_(pixels), parts_(parts) {
        ends_[0][0] = uv.x * float(t.width) - 0.5f;   // s = 0
        ends_[0][1] = uv.z * float(t.width) - 0.5f;   // s = 1
        ends_[1][0] = uv.w * float(t.height) - 0.5f;  // t = 0: the quad's bottom, v1
        ends_[1][1] = uv.y * float(t.height) - 0.5f;  // t = 1
    }

    // False when the rectangle has no flat part worth its pieces.
    bool run() {
        parts_.clear();
        if (t_.width <= 0 || t_.height <= 0 || t_.pixels.size() != size_t(t_.width) * size_t(t_.height) * 4) return false;
        cut(std::min(ends_[0][0], ends_[0][1]), std::min(ends_[1][0], ends_[1][1]), std::max(ends_[0][0], ends_[0][1]),
            std::max(ends_[1][0], ends_[1][1]));
        if (parts_.size() > kMostParts) return false;
        merge();
        return parts_.size() <= kMostPieces && std::any_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.flat; });
    }

    // Where texel coordinate x, a part's lower (upper) bound, lies along the quad's axis (0: s,
    // 1: t), 0..1.
    float along(int axis, float x, bool upper) const {
        const float a = ends_[axis][0], b = ends_[axis][1];
        if (a == b) return upper ? 1.0f : 0.0f;  // a rectangle one line thick is never cut across
        if (x == a) return 0;
        if (x == b) return 1;
        return std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    }

private:
    // The texels (first..last along one axis, level 0) that samples at x0..x1 may read at levels
    // 0..lastLevel_; false when they would wrap round a repeating texture.
    bool reach(int axis, float x0, float x1, int& first, int& last) const {
        const int size = axis ? t_.height : t_.width;
        first = INT32_MAX;
        last = INT32_MIN;
        for (int level = 0; level <= lastLevel_; ++level) {
            const int n = std::max(size >> level, 1);
            const float k = float(n) / float(size);
            int j0 = int(std::floor((x0 + 0.5f) * k - 0.5f)), j1 = int(std::ceil((x1 + 0.5f) * k - 0.5f));
            if (t_.repeat && (j0 < 0 || j1 >= n)) return false;
            j0 = std::clamp(j0, 0, n - 1);
            j1 = std::clamp(j1, 0, n - 1);
            first = std::min(first, j0 << level);
            last = std::max(last, ((j1 + 1) << level) - 1);
        }
        first = std::clamp(first, 0, size - 1);
        last = std::clamp(last, 0, size - 1);
        return true;
    }

    bool flat(float x0, float y0, float x1, float y1, uint8_t rgba[4]) const {
        int fx, lx, fy, ly;
        if (!reach(0, x0, x1, fx, lx) || !reach(1, y0, y1, fy, ly)) return false;
        const uint8_t* ref = t_.at(fx, fy);
        for (int y = fy; y <= ly; ++y)
            for (int x = fx; x <= lx; ++x)
                if (std::memcmp(t_.at(x, y), ref, 4) != 0) return false;
        std::memcpy(rgba, ref, 4);
        return true;
    }

    // A whole texel coordinate strictly inside (a, b) near its middle, or NaN.
    static float cutBetween(float a, float b) {
        if (b - a < kSmallestCut) return NAN;
        float c = std::round((a + b) * 0.5f);
        if (c <= a) c = std::floor(a) + 1;
        if (c >= b) c = std::ceil(b) - 1;
        return c > a && c < b ? c : NAN;
    }

    // The part's share of the quad's pixels.
    double pixelArea(float x0, float y0, float x1, float y1) const {
        const float a = std::abs(ends_[0][1] - ends_[0][0]), b = std::abs(ends_[1][1] - ends_[1][0]);
        return double(pixels_.x) * (a > 0 ? double(x1 - x0) / a : 1.0) * double(pixels_.y) * (b > 0 ? double(y1 - y0) / b : 1.0);
    }

    // The largest flat slab at one side of a part (along axis, at its high or low end): where it
    // starts, or NaN when none is.
    float peel(const Part& r, int axis, bool high, Part& slab) const {
        const float lo = axis ? r.y0 : r.x0, hi = axis ? r.y1 : r.x1;
        int a = int(std::floor(lo)) + 1, b = int(std::ceil(hi)) - 1;  // whole coordinates strictly inside
        const auto slabAt = [&](int c) {
            slab = r;
            (axis ? (high ? slab.y0 : slab.y1) : (high ? slab.x0 : slab.x1)) = float(c);
            return flat(slab.x0, slab.y0, slab.x1, slab.y1, slab.rgba);
        };
        if (a > b || !slabAt(high ? b : a)) return NAN;
        // Flat slabs nest: the largest lies where the next texel line in would spoil it.
        while (a < b) {
            const int m = high ? (a + b) / 2 : (a + b + 1) / 2;
            if (slabAt(m)) (high ? b : a) = m;
            else (high ? a : b) = high ? m + 1 : m - 1;
        }
        const int c = high ? b : a;
        slabAt(c);
        slab.flat = true;
        return float(c);
    }

    double pieceCostOf(const Part& p) const {
        const double area = pixelArea(p.x0, p.y0, p.x1, p.y1);
        if (!p.flat) return area * kTexturedCost + kPieceCost;
        return p.rgba[3] == 0 ? 0.0 : area + kPieceCost;  // a clear piece is not drawn at all
    }

    // Adds the part's pieces: a flat slab off a side while one saves drawing, else cut in halves as
    // long as that is cheaper to draw. Returns their cost.
    double cut(float x0, float y0, float x1, float y1) {
        Part p{x0, y0, x1, y1, false, {0, 0, 0, 0}};
        p.flat = flat(x0, y0, x1, y1, p.rgba);
        if (p.flat) {
            parts_.push_back(p);
            return pieceCostOf(p);
        }
        const double whole = pieceCostOf(p);
        if (parts_.size() > kMostParts) {
            parts_.push_back(p);
            return whole;
        }
        // The slab that saves most over drawing it textured.
        Part best{}, slab{};
        double bestSaving = 0;
        for (int axis = 0; axis < 2; ++axis)
            for (bool high : {false, true}) {
                if (std::isnan(peel(p, axis, high, slab))) continue;
                const double saving = pixelArea(slab.x0, slab.y0, slab.x1, slab.y1) * kTexturedCost - pieceCostOf(slab);
                if (saving > bestSaving) bestSaving = saving, best = slab;
            }
        if (bestSaving > 0) {
            parts_.push_back(best);
            Part rest = p;
            if (best.x0 > p.x0) rest.x1 = best.x0;
            else if (best.x1 < p.x1) rest.x0 = best.x1;
            else if (best.y0 > p.y0) rest.y1 = best.y0;
            else rest.y0 = best.y1;
            return pieceCostOf(best) + cut(rest.x0, rest.y0, rest.x1, rest.y1);
        }
        const float cx = cutBetween(x0, x1), cy = cutBetween(y0, y1);
        const bool alongX = !std::isnan(cx) && (std::isnan(cy) || x1 - x0 >= y1 - y0);
        const size_t mark = parts_.size();
        double split = whole;
        if (alongX) {
            split = cut(x0, y0, cx, y1) + cut(cx, y0, x1, y1);
        } else if (!std::isnan(cy)) {
            split = cut(x0, y0, x1, cy) + cut(x0, cy, x1, y1);
        }
        if (split < whole) return split;
        parts_.resize(mark);
        parts_.push_back(p);
        return whole;
    }

    static bool alike(const Part& a, const Part& b) {
        return a.flat == b.flat && (!a.flat || std::memcmp(a.rgba, b.rgba, 4) == 0);
    }

    // Neighbours of one kind that share a whole side become one part, until none do.
    void merge() {
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < parts_.size(); ++i)
                for (size_t j = i + 1; j < parts_.size(); ++j) {
                    Part& a = parts_[i];
                    const Part& b = parts_[j];
                    if (!alike(a, b)) continue;
                    const bool rows = a.y0 == b.y0 && a.y1 == b.y1 && (a.x1 == b.x0 || b.x1 == a.x0);
                    const bool columns = a.x0 == b.x0 && a.x1 == b.x1 && (a.y1 == b.y0 || b.y1 == a.y0);
                    if (!rows && !columns) continue;
                    a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1), a.flat,
                         {a.rgba[0], a.rgba[1], a.rgba[2], a.rgba[3]}};
                    parts_.erase(parts_.begin() + std::ptrdiff_t(j));
                    merged = true;
                    --j;
                }
        }
    }

    const Texture& t_;
    int lastLevel_;
    Vec2 pixels_;  // the quad's size on the screen
    std::vector<Part>& parts_;
    float ends_[2][2];
};

std::span<const TexelPiece> FlatTexels::lookUp(const Texture& t, const Vec4& uv, int lastLevel, Vec2 pixels) {
    // Sizes in steps of a quarter of a doubling: a widget that grows in an animation is cut a few
    // times, not every frame.
    const int steps[2] = {int(std::lround(4 * std::log2(std::max(pixels.x, 1.0f)))),
                          int(std::lround(4 * std::log2(std::max(pixels.y, 1.0f))))};
    const Key key{&t, t.version, uv.x, uv.y, uv.z, uv.w, lastLevel, {steps[0], steps[1]}};
    auto it = known_.find(key);
    if (it == known_.end()) {
        if (known_.size() >= kMostKept) {
            known_.clear();
            pieces_.clear();
        }
        static thread_local std::vector<Cutter::Part> parts;
        Cutter cutter(t, uv, lastLevel, {std::exp2(float(steps[0]) / 4), std::exp2(float(steps[1]) / 4)}, parts);
        Answer a{uint32_t(pieces_.size()), 0};
        if (cutter.run()) {
            for (const Cutter::Part& p : parts) {
                TexelPiece& q = pieces_.emplace_back();
                // Along s and t the texel coordinates may run either way (a flipped rectangle).
                const float s0 = cutter.along(0, p.x0, false), s1 = cutter.along(0, p.x1, true);
                const float t0 = cutter.along(1, p.y0, false), t1 = cutter.along(1, p.y1, true);
                q = {std::min(s0, s1), std::min(t0, t1), std::max(s0, s1), std::max(t0, t1), p.flat,
                     {p.rgba[0], p.rgba[1], p.rgba[2], p.rgba[3]}};
            }
            a.count = uint32_t(parts.size());
        }
        it = known_.emplace(key, a).first;
    }
    if (it->second.count == 0) {
        whole_ = {0, 0, 1, 1, false, {0, 0, 0, 0}};
        return {&whole_, 1};
    }
    return {pieces_.data() + it->second.first, it->second.count};
}

namespace {

// The smallest mip level a sample of a quad drawn at rho texels a pixel may pick, with a margin
// for the rasteriser's own approximate level choice.
int lastLevelFor(const Texture& t, float rho) {
    if (!t.mipmaps || !(rho > 1)) return 0;
    int levels = 0;
    for (int w = t.width, h = t.height; w > 1 || h > 1; w = std::max(w / 2, 1), h = std::max(h / 2, 1)) ++levels;
    return std::min(int(std::ceil(std::log2(rho) + 0.1f)), levels);
}

}  // namespace

std::span<const TexelPiece> FlatTexels::split(const Texture& t, const Vec4& uv, const Vec2 (&c)[4]) {
    const float wide = glm::length(c[1] - c[0]), high = glm::length(c[3] - c[0]);
    const bool upright = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    // Texels a pixel along each side of the quad; a turned quad's derivatives mix both.
    float rho = std::max(std::abs(uv.z - uv.x) * float(t.width) / std::max(wide, 1e-6f),
                         std::abs(uv.w - uv.y) * float(t.height) / std::max(high, 1e-6f));
    if (!upright) rho *= 1.5f;
    return lookUp(t, uv, lastLevelFor(t, rho), {wide, high});
}

bool FlatTexels::find(const Texture& t, const Vec4& uv, float pixelsWide, float pixelsHigh, uint8_t rgba[4]) {
    const float rho = std::max(std::abs(uv.z - uv.x) * float(t.width) / std::max(pixelsWide, 1e-6f),
                               std::abs(uv.w - uv.y) * float(t.height) / std::max(pixelsHigh, 1e-6f));
    const std::span<const TexelPiece> p = lookUp(t, uv, lastLevelFor(t, rho), {pixelsWide, pixelsHigh});
    if (p.size() != 1 || !p[0].flat) return false;
    std::memcpy(rgba, p[0].rgba, 4);
    return true;
}

}  // namespace cc
