// RAINY: a highway in a thunderstorm, dark as night. Rain sweeps across the road, the wet asphalt
// mirrors the lamps in long streaks and shows puddles, lightning lights the scene now and then.
// The second set crosses a river, runs under an overpass and past a village.

#include "content/locations/locations.h"
#include "modeselect/location_offers.h"

namespace cc {

CC_LOCATION_RECIPE(rainy) {
    static const LocationRecipe r = [] {
        LocationRecipe l;
        l.level = Level::RAINY;
        l.name = "rainy";
        l.price = LOCATION_RAINY_COST;
        l.nameSuffix = "Rainy";
        l.mirroredUnlockKey = "ab5763f02xq9";
        l.incomeFactor = 1.2f;
        l.lanes = {-30, -10, 10, 30};
        using K = PieceKind;
        l.roadSets = {{"yol_highway", 3, {{K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}, {K::PLAIN, 0}, {K::PLAIN, 1}, {K::PLAIN, 2}, {K::PLAIN, 3}}},
                      {"yol_river", 1, {{K::PLAIN, 4}, {K::PLAIN, 5}, {K::BRIDGE, 0}, {K::PLAIN, 6}, {K::OVERPASS, 0}, {K::PLAIN, 7}, {K::VILLAGE, 0}, {K::PLAIN, 8}}}};

        l.sky = {0.10f, 0.11f, 0.14f};
        l.light.night = true;
        l.light.ambientLight = {0.30f, 0.30f, 0.30f, 1};  // the level a lightning flash returns to
        l.light.fogColor = {0.12f, 0.13f, 0.16f, 1};
        l.light.fogStart = 150;
        l.light.fogEnd = 720;
        l.light.sunDirection = {-0.3f, -1.0f, 0.5f};
        l.light.sunColor = {0.50f, 0.55f, 0.65f, 1};
        l.light.sunIntensity = 0.30f;
        l.rainOn = true;

        l.road.asphalt = {0.10f, 0.11f, 0.12f};
        l.road.asphaltPatch = {0.13f, 0.14f, 0.17f};  // puddles
        l.road.line = {0.80f, 0.80f, 0.78f};
        l.road.centreLine = {0.80f, 0.65f, 0.20f};
        l.road.shoulder = {0.20f, 0.21f, 0.22f};
        l.road.ground = {0.14f, 0.24f, 0.14f};
        l.road.groundFar = {0.12f, 0.20f, 0.13f};
        l.road.edge = EdgeKind::GUARD_RAIL;
        l.road.edgeColor = {0.55f, 0.57f, 0.60f};
        l.road.water = {0.08f, 0.12f, 0.14f};
        l.road.wet = true;
        l.road.lampLightInGround = true;

        PropPalette& p = l.palette;
        p.foliage = {{0.10f, 0.24f, 0.12f}, {0.14f, 0.28f, 0.14f}, {0.08f, 0.20f, 0.14f}};
        p.trunk = {0.25f, 0.18f, 0.12f};
        p.rock = {0.4f, 0.4f, 0.4f};
        p.rockDark = {0.3f, 0.3f, 0.3f};
        p.snow = {0.9f, 0.9f, 0.9f};
        p.walls = {{0.60f, 0.58f, 0.55f}, {0.45f, 0.42f, 0.40f}, {0.55f, 0.50f, 0.45f}};
        p.roofs = {{0.30f, 0.18f, 0.15f}, {0.22f, 0.22f, 0.25f}};
        p.windowDark = {0.10f, 0.12f, 0.16f};
        p.windowLit = {1, 0.85f, 0.55f};
        p.litWindowShare = 0.45f;
        p.post = {0.35f, 0.36f, 0.38f};
        p.lampHead = {1, 0.92f, 0.70f};
        p.lampPool = {0.42f, 0.36f, 0.24f};
        p.lampsLit = true;
        p.fence = {0.4f, 0.4f, 0.4f};

        using P = PropKind;
        l.roadside = {{P::LAMP, 56, 56, 80}, {P::ROUND_TREE, 70, 92, 40}, {P::PINE, 100, 220, 38, 1, 1.4f},
                      {P::HOUSE, 120, 160, 150}};
        return l;
    }();
    return r;
}

}  // namespace cc
