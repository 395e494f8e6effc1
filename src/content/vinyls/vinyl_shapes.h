#pragma once
// Shapes the vinyl kinds share: ribbons along a path, irregular blobs, stars and a small seeded
// random source (internal to the vinyl painter).

#include <cstdint>
#include <functional>
#include <span>

#include "content/vinyls/vinyl_canvas.h"
#include "content/vinyls/vinyl_designs.h"

namespace cc::vinylshapes {

class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9e3779b9u) {}
    float next() {  // 0..1
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return float(s_ & 0xffffffu) / float(0xffffff);
    }
    float range(float a, float b) { return a + (b - a) * next(); }

private:
    uint32_t s_;
};

// A band along a path, halfWidth(t) thick at t = 0..1 of its length.
void ribbon(VinylCanvas& c, std::span<const Vec2> path, const std::function<float(float)>& halfWidth, const Color& col);
// A round blob with a wobbly edge.
void blob(VinylCanvas& c, Vec2 centre, float radius, float wobble, Rng& rng, const Color& col);
void star(VinylCanvas& c, Vec2 centre, float radius, float turnDegrees, const Color& col);

// The kinds, split between the two painter files.
void paintFlames(VinylCanvas& c, const VinylDesign& d);
void paintTribal(VinylCanvas& c, const VinylDesign& d);
void paintCamouflage(VinylCanvas& c, const VinylDesign& d);
void paintSplashes(VinylCanvas& c, const VinylDesign& d, bool ink);
void paintLightning(VinylCanvas& c, const VinylDesign& d);
void paintSwoosh(VinylCanvas& c, const VinylDesign& d);
void paintTiger(VinylCanvas& c, const VinylDesign& d);
void paintStars(VinylCanvas& c, const VinylDesign& d);
void paintRetroSweep(VinylCanvas& c, const VinylDesign& d);

}  // namespace cc::vinylshapes
