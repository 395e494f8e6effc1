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
    Answer a{false, {0, 0, 0, 0}};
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

bool FlatTexels::find(const Texture& t, const Vec4& uv, float pixelsWide, float pixelsHigh, uint8_t rgba[4]) {
    // Drawn smaller than the texture, a mipmapped one is read from smaller levels, which average
    // texels from around the rectangle too.
    if (t.mipmaps && (std::abs(uv.z - uv.x) * float(t.width) > pixelsWide ||
                      std::abs(uv.w - uv.y) * float(t.height) > pixelsHigh))
        return false;
    const Key key{&t, t.version, uv.x, uv.y, uv.z, uv.w};
    auto it = known_.find(key);
    if (it == known_.end()) {
        if (known_.size() >= kMostKept) known_.clear();
        it = known_.emplace(key, scan(t, uv)).first;
    }
    if (!it->second.flat) return false;
    std::memcpy(rgba, it->second.rgba, 4);
    return true;
}

}  // namespace cc
