// Where GlRenderer's sprites show: the fringes of their textures, measured once per texture
// version, and each sprite's quad cut down to the part that shows, drawn from the mip level its
// size on the screen picks.

#include <algorithm>
#include <cmath>

#include "platform/sdl/gl_renderer.h"

namespace cc {

namespace {

// A texel fainter than this at a sprite's alpha moves no pixel by half a colour step: what is
// left out of a quad for it leaves the picture as it was.
constexpr float kFaintest = 0.5f / 255.0f;
// Added to the estimate of the mip level a quad is drawn from, before it is rounded up: a quad
// turned on the screen samples up to half a level coarser than its axes' densities say, and the
// rasteriser's level of detail is an approximation of up to another half (rounding up covers
// the nearest level it picks).
constexpr float kLevelMargin = 0.6f;
// An octagon is three times the triangles of its square, and the rasteriser's cost per triangle
// outweighs the sixth of the area it leaves out until a quad covers about this many pixels.
constexpr float kOctagonPixels = 2500;

}  // namespace

const ParticleFringe* GlRenderer::fringeOf(const std::shared_ptr<Texture>& texture) {
    if (!texture) return nullptr;
    auto it = fringes_.find(texture.get());
    if (it != fringes_.end() && it->second.texture.lock() == texture && it->second.version == texture->version)
        return it->second.fringe.get();
    if (it == fringes_.end() && fringes_.size() >= 64)  // textures come and go with scenes
        for (auto e = fringes_.begin(); e != fringes_.end();) e = e->second.texture.expired() ? fringes_.erase(e) : std::next(e);
    FringeEntry& e = fringes_[texture.get()];
    e = {texture, texture->version, ParticleFringe::of(*texture, kFaintest)};
    return e.fringe.get();
}

const ParticleFringe* GlRenderer::fringeOf(const Material* m) {
    // only a texture drawn whole on the quad: a part of an atlas shows where the atlas does
    if (!m || m->textureOffset != Vec2(0) || m->textureScale != Vec2(1)) return nullptr;
    return fringeOf(m->mainTexture);
}

bool GlRenderer::trimQuad(const ParticleFringe* f, float shows, const Vec3& eye, QuadInstance& q, bool& octagon) const {
    if (!f || !trimSprites_) {
        octagon = false;
        return true;
    }
    int level = 0;
    if (f->levels > 1) {
        // The fewest pixels a texel of the quad covers, at its centre and corners: a length v at
        // distance d across the line of sight covers at least v / d of the focal length.
        float pixelsPerTexel = 1e30f;
        for (int k = 0; k < 5; ++k) {
            const Vec3 p = q.centre + (k < 4 ? float(k & 1 ? 1 : -1) * q.axisX + float(k & 2 ? 1 : -1) * q.axisY : Vec3(0));
            const Vec3 ray = p - eye;
            const float d = glm::length(ray);
            if (d < 1e-4f) continue;
            const Vec3 r = ray / d;
            const float ax = glm::length(q.axisX - r * glm::dot(q.axisX, r)), ay = glm::length(q.axisY - r * glm::dot(q.axisY, r));
            pixelsPerTexel = std::min(pixelsPerTexel, 2 * focalPixels_ / d * std::min(ax / float(f->width), ay / float(f->height)));
        }
        const float lod = std::log2(1 / std::max(pixelsPerTexel, 1e-9f)) + kLevelMargin;
        level = lod <= 0 ? 0 : lod >= float(f->levels) ? f->levels - 1 : int(std::ceil(lod));
    }
    const ParticleFringe::Share s = f->at(shows, level);
    if (s.x <= 0 || s.y <= 0) return false;
    Vec2 share(s.x, s.y);
    if (octagon && s.octagon <= 1 && kOctagonArea * s.octagon * s.octagon < s.x * s.y) {
        // about the pixels the quad covers, from its distance
        const float d = std::max(glm::length(q.centre - eye), 1e-3f), k = 2 * focalPixels_ / d;
        octagon = k * glm::length(q.axisX) * k * glm::length(q.axisY) >= kOctagonPixels;
    } else {
        octagon = false;
    }
    // a rectangle from here on: the octagons' shares before hold their rectangles too
    if (octagon) share = Vec2(s.octagon);
    if (share == Vec2(1)) return true;
    q.axisX *= share.x;
    q.axisY *= share.y;
    const Vec2 mid((q.uv.x + q.uv.z) * 0.5f, (q.uv.y + q.uv.w) * 0.5f), half((q.uv.z - q.uv.x) * 0.5f, (q.uv.w - q.uv.y) * 0.5f);
    q.uv = Vec4(mid - half * share, mid + half * share);
    return true;
}

}  // namespace cc
