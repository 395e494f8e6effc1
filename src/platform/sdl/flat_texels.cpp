#include "platform/sdl/flat_texels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/engine/texture.h"

namespace cc {

namespace {
constexpr size_t kMostKept = 4096;  // rectangles that move (scrolled strips) must not grow it forever
}

size_t FlatTexels::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture) ^ (size_t(k.version) * 0x9e3779b97f4a7c15ull);
    for (float f : {k.u0, k.v0, k.u1, k.v1}) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        h = h * 31 + bits;
    }
    return h;
}

FlatTexels::Answer FlatTexels::scan(const Texture& t, const Vec4& uv) {
    Answer a{false, {0, 0, 0, 0}, {}};
    const int w = t.width, h = t.height;
    if (w <= 0 || h <= 0 || t.pixels.size() != size_t(w) * size_t(h) * 4) return a;
    // Every texel a bilinear sample inside the rectangle may weigh (nearest sampling reads a subset).
    const float lo[2] = {std::min(uv.x, uv.z), std::min(uv.y, uv.w)};
    const float hi[2] = {std::max(uv.x, uv.z), std::max(uv.y, uv.w)};
    const int size[2] = {w, h};
    int first[2], last[2];
    for (int i = 0; i < 2; ++i) {
        first[i] = int(std::floor(lo[i] * float(size[i]) - 0.5f));
        last[i] = int(std::floor(hi[i] * float(size[i]) - 0.5f)) + 1;
        if (t.repeat && (first[i] < 0 || last[i] >= size[i])) return a;  // would wrap round
        first[i] = std::clamp(first[i], 0, size[i] - 1);
        last[i] = std::clamp(last[i], 0, size[i] - 1);
    }
    const uint8_t* ref = t.at(first[0], first[1]);
    for (int y = first[1]; y <= last[1]; ++y)
        for (int x = first[0]; x <= last[0]; ++x)
            if (std::memcmp(t.at(x, y), ref, 4) != 0) return a;
    a.flat = true;
    std::memcpy(a.rgba, ref, 4);
    return a;
}

FlatTexels::Band FlatTexels::scanBand(const Texture& t, const Vec4& uv) {
    Band best;
    const int w = t.width, h = t.height;
    if (w <= 0 || h <= 0 || t.pixels.size() != size_t(w) * size_t(h) * 4) return best;
    const float lo[2] = {std::min(uv.x, uv.z), std::min(uv.y, uv.w)};
    const float hi[2] = {std::max(uv.x, uv.z), std::max(uv.y, uv.w)};
    const int size[2] = {w, h};
    int first[2], last[2];
    for (int i = 0; i < 2; ++i) {
        first[i] = int(std::floor(lo[i] * float(size[i]) - 0.5f));
        last[i] = int(std::floor(hi[i] * float(size[i]) - 0.5f)) + 1;
        if (t.repeat && (first[i] < 0 || last[i] >= size[i])) return best;
        first[i] = std::clamp(first[i], 0, size[i] - 1);
        last[i] = std::clamp(last[i], 0, size[i] - 1);
    }
    // Texel line n across axis `along` (0: a column, 1: a row) all of colour ref.
    const auto lineIs = [&](int along, int n, const uint8_t* ref) {
        const int other = 1 - along;
        for (int m = first[other]; m <= last[other]; ++m)
            if (std::memcmp(along == 0 ? t.at(n, m) : t.at(m, n), ref, 4) != 0) return false;
        return true;
    };
    float widest = 0.25f;  // of the quad; a narrower band is not worth a quad of its own
    for (int along = 0; along < 2; ++along)
        for (int fromHigh = 0; fromHigh < 2; ++fromHigh) {
            const int edge = fromHigh ? last[along] : first[along], step = fromHigh ? -1 : 1;
            const uint8_t* ref = along == 0 ? t.at(edge, first[1]) : t.at(first[0], edge);
            int n = edge;
            while (n != (fromHigh ? first[along] - 1 : last[along] + 1) && lineIs(along, n, ref)) n += step;
            // A sample at s reads lines floor(s·size − ½) and the next: those from the band's inner
            // line on (or up to it) are all ref.
            if (n == edge) continue;     // not even the edge line
            const int inner = n - step;  // the band's last line
            const float at = (float(inner) + 0.5f) / float(size[along]);
            const float share = fromHigh ? (hi[along] - at) / (hi[along] - lo[along]) : (at - lo[along]) / (hi[along] - lo[along]);
            if (share <= widest || share >= 1) continue;
            widest = share;
            best.at = at;
            // which side of the quad: the band lies towards the larger or the smaller coordinate
            const bool towardsFirst = fromHigh == 0;
            const float firstValue = along == 0 ? uv.x : uv.y;  // u0 or v0
            const float secondValue = along == 0 ? uv.z : uv.w;
            const bool atFirst = towardsFirst == (firstValue <= secondValue);
            best.side = uint8_t(along == 0 ? (atFirst ? 2 : 1) : (atFirst ? 4 : 3));
            std::memcpy(best.rgba, ref, 4);
        }
    return best;
}

const FlatTexels::Answer* FlatTexels::lookUp(const Texture& t, const Vec4& uv, float pixelsWide, float pixelsHigh) {
    // Drawn smaller than the texture, a mipmapped one is read from smaller levels, which average
    // texels from around the rectangle too.
    if (t.mipmaps && (std::abs(uv.z - uv.x) * float(t.width) > pixelsWide ||
                      std::abs(uv.w - uv.y) * float(t.height) > pixelsHigh))
        return nullptr;
    const Key key{&t, t.version, uv.x, uv.y, uv.z, uv.w};
    auto it = known_.find(key);
    if (it == known_.end()) {
        if (known_.size() >= kMostKept) known_.clear();
        Answer a = scan(t, uv);
        if (!a.flat) a.band = scanBand(t, uv);
        it = known_.emplace(key, a).first;
    }
    return &it->second;
}

bool FlatTexels::find(const Texture& t, const Vec4& uv, float pixelsWide, float pixelsHigh, uint8_t rgba[4]) {
    const Answer* a = lookUp(t, uv, pixelsWide, pixelsHigh);
    if (!a || !a->flat) return false;
    std::memcpy(rgba, a->rgba, 4);
    return true;
}

FlatTexels::Band FlatTexels::band(const Texture& t, const Vec4& uv, float pixelsWide, float pixelsHigh) {
    const Answer* a = lookUp(t, uv, pixelsWide, pixelsHigh);
    return a && !a->flat ? a->band : Band{};
}

}  // namespace cc
