#pragma once
// Which interface quads show one colour of their texture all over: the middle of a 9-sliced
// button, the inside of a rounded panel. Those are drawn without sampling the texture at all (the
// colour goes into the quad's own), which saves a software rasteriser its most costly per-pixel
// step over most of the interface's area and draws the same pixels.
//
// A quad counts as flat when every texel a bilinear sample of its texture rectangle can touch
// holds the same value, and it is drawn at or above the texture's own resolution (so the first
// mip level is the one sampled). A quad that is not may still be flat over a band along one of its
// sides (the inner part of a 9-sliced edge, whose rim is only its outer few texels): that band can
// be drawn as a quad of its own without the texture. The answers are kept per texture version
// and rectangle.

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
    // A quad that is not flat all over but one colour from `at` (a u or v of its rectangle) to its
    // side: 1 the u1 side, 2 the u0 side, 3 the v1 side, 4 the v0 side (0: no such band).
    struct Band {
        uint8_t side = 0;
        float at = 0;
        uint8_t rgba[4] = {0, 0, 0, 0};
    };
    // The widest band of a quad find() calls not flat, when it is at least a quarter of the quad.
    Band band(const Texture& texture, const Vec4& uv, float pixelsWide, float pixelsHigh);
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
        Band band;
    };
    static Answer scan(const Texture& texture, const Vec4& uv);
    static Band scanBand(const Texture& texture, const Vec4& uv);
    const Answer* lookUp(const Texture& texture, const Vec4& uv, float pixelsWide, float pixelsHigh);

    std::unordered_map<Key, Answer, KeyHash> known_;
};

}  // namespace cc
