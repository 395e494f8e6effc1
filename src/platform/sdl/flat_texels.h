#pragma once
// Which interface quads show one colour of their texture all over: the middle of a 9-sliced
// button, the inside of a rounded panel. Those are drawn without sampling the texture at all (the
// colour goes into the quad's own), which saves a software rasteriser its most costly per-pixel
// step over most of the interface's area and draws the same pixels.
//
// A quad counts as flat when every texel a bilinear sample of its texture rectangle can touch
// holds the same value, and it is drawn at or above the texture's own resolution (so the first
// mip level is the one sampled). The answers are kept per texture version and rectangle.

#include <cstdint>
#include <unordered_map>

#include "platform/engine/math.h"

namespace cc {

struct Texture;

class FlatTexels {
public:
    // True when the quad of texture rectangle uv (u0, v0, u1, v1, v from the top) drawn pixelsWide ×
    // pixelsHigh samples one colour everywhere; rgba is then that colour (0..255).
    bool find(const Texture& texture, const Vec4& uv, float pixelsWide, float pixelsHigh, uint8_t rgba[4]);
    size_t size() const { return known_.size(); }

private:
    struct Key {
        const Texture* texture;
        uint32_t version;
        float u0, v0, u1, v1;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Answer {
        bool flat;
        uint8_t rgba[4];
    };
    static Answer scan(const Texture& texture, const Vec4& uv);

    std::unordered_map<Key, Answer, KeyHash> known_;
};

}  // namespace cc
