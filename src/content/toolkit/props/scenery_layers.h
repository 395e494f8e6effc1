#pragma once
// The four layers a piece of scenery is built in, merged at the end into one mesh with up to four
// material slots, so a whole road piece with all its props draws in a handful of calls:
//   solid  lit, opaque (ground, trunks, walls)
//   glow   unlit, opaque (lit windows, neon, lamp heads, signal lamps)
//   light  additive (light pools under lamps, reflections on a wet road, halos)
//   shade  alpha-blended (baked shadows of the props on the ground)
// and, apart from them, the small props (leaves, scrub, posts) lit and opaque in a detail mesh of
// their own, which the road draws only near the camera (RoadDetailLod).
// Plus the small shapes the props share: flat ground decals, wall panels, discs and shadows.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/toolkit/mesh_builder.h"
#include "platform/render/render_settings.h"

namespace cc {

class GroundMosaic;
class WindowAtlas;

struct SceneryLayers {
    MeshBuilder solid, glow, light, shade;
    MeshBuilder detail;
    Vec2 shadowDir{0, 1};     // direction a shadow falls along the ground (unit)
    float shadowLength = 0;   // shadow length as a multiple of the caster's height; 0: no shadows
    bool wetGround = false;   // lights are mirrored on the road
    // The location's painted windows, when its glow layer samples them (see WindowAtlas): walls
    // of windows are then one textured quad each, and the glow layer's other shapes map to its
    // white texel. Null: windows are panels of their own.
    const WindowAtlas* windowAtlas = nullptr;
    void useWindowAtlas(const WindowAtlas& atlas);

    // A light a wet road mirrors (a lamp head), in the piece's coordinates; only on wet ground.
    struct MirroredLight {
        Vec3 position;
        Color color;
    };
    std::vector<MirroredLight> mirroredLights;

    // With lightsInGround, the lamps' pools are kept here for the ground to paint in
    // (scenery::paintLightPool) instead of going into the light layer.
    bool lightsInGround = false;
    struct GroundLight {
        float x, z, radius;
        Color color;
    };
    std::vector<GroundLight> groundLights;

    // The layers merged in the order above into one mesh of four material slots (a layer left
    // empty is an empty slot, which draws nothing). The solid layer must not be empty.
    std::shared_ptr<Mesh> build(const std::string& name) const;

    // What each stretch of the layers was built for, kept only when `parts` is set (the world
    // census, bench/world_census_bench.cpp): a part runs from where it began in each layer to
    // where the next one begins.
    struct Part {
        const char* name;
        size_t firstTriangle[5];  // in solid, glow, light, shade and detail
    };
    std::vector<Part>* parts = nullptr;
    void beginPart(const char* name);

    // While one lives, what props build into the solid layer goes into the detail layer instead.
    class SmallProps {
    public:
        explicit SmallProps(SceneryLayers& l) : layers_(l) {
            std::swap(layers_.solid, layers_.detail);
            layers_.smallProps_ = !layers_.smallProps_;
        }
        ~SmallProps() {
            std::swap(layers_.solid, layers_.detail);
            layers_.smallProps_ = !layers_.smallProps_;
        }
        SmallProps(const SmallProps&) = delete;
        SmallProps& operator=(const SmallProps&) = delete;

    private:
        SceneryLayers& layers_;
    };

private:
    bool smallProps_ = false;  // solid and detail are swapped (a SmallProps lives)
};

namespace scenery {

// Deterministic scatter in [0, 1): the same seed and key give the same value every run.
float hash01(uint32_t seed, uint32_t key);
float hashRange(uint32_t seed, uint32_t key, float lo, float hi);

// A flat rectangle facing up at height y, centred at (x, z).
void groundQuad(MeshBuilder& m, float x, float z, float sizeX, float sizeZ, float y, const Color& c);
// A flat convex polygon facing up; corners in any order around it.
void groundPolygon(MeshBuilder& m, const Vec2* corners, int n, float y, const Color& c);
// A flat n-gon facing up.
void groundDisc(MeshBuilder& m, float x, float z, float radius, float y, int sides, const Color& c);
// A soft glow on the ground, twice as bright over its inner half, blended in one layer.
void lightPool(MeshBuilder& light, float x, float z, float radius, float y, const Color& c);
// A lamp's pool: kept for the ground to paint in when the layers say so, else lightPool.
void lampPool(SceneryLayers& L, float x, float z, float radius, const Color& c);
// A kept pool blended over the ground after all (where the ground could not take it).
void lightPool(MeshBuilder& light, const SceneryLayers::GroundLight& pool);
// The same pool painted into the ground (GroundMosaic::light) at height y, for the glow layer: the
// ground under it lit by `lit` (flatGroundLight) with the pool's light added, as it shows with the
// pool blended over it: one of the mosaic's lights.
void paintLightPool(GroundMosaic& g, const SceneryLayers::GroundLight& pool, float y, const Vec3& lit);
// A rectangle centred at c spanning ±halfRight and ±halfUp, its front facing `outward`.
void panel(MeshBuilder& m, const Vec3& c, const Vec3& halfRight, const Vec3& halfUp, const Vec3& outward, const Color& col);
// The light ground facing up takes by day or night (ambient and sun, as the scene's shader lights
// it; never below 0.05, so a colour can be divided by it): what an unlit glow painted into the
// ground is divided by to look the same as it does added over the lit ground.
Vec3 flatGroundLight(const RenderSettings& light);
// The shadow of a caster standing at (x, z), `radius` wide and `height` tall, if shadows are on.
void dropShadow(SceneryLayers& L, float x, float z, float radius, float height);

}  // namespace scenery
}  // namespace cc
