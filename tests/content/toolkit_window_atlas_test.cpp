// Painted windows: the atlas shows each wall and window in the colour the lit material would give
// it under the location's light, lights the palette's share of windows, keeps every wall inside
// its own colour's band; a wall of windows built on it covers the wall exactly once; and in the
// real city every glow shape samples either a window wall or the atlas's white.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/locations/locations.h"
#include "content/road/road_piece_builder.h"
#include "content/toolkit/props/props.h"
#include "content/toolkit/props/window_atlas.h"
#include "support/case_names.h"

namespace cc {
namespace {

constexpr float kByte = 1.0f / 255.0f;

// Where the atlas paints: the night city's towers and shop rows. The snow's chalets light
// windows by day and the rain's houses at night, but neither has a wall of them.
struct AtlasCase {
    Level level;
    bool painted;
};
void PrintTo(const AtlasCase& c, std::ostream* os) { test::printCase(os, "level", test::enumName(c.level), "painted", c.painted); }

class WindowAtlasColours : public testing::TestWithParam<AtlasCase> {};

INSTANTIATE_TEST_SUITE_P(Locations, WindowAtlasColours,
                         testing::Values(AtlasCase{Level::SUBURB, false}, AtlasCase{Level::DESERT, false}, AtlasCase{Level::SNOW, false},
                                         AtlasCase{Level::CITY_NIGHT, true}, AtlasCase{Level::RAINY, false},
                                         AtlasCase{Level::AUTUMN, false}),
                         test::PrintedCaseName());

void expectNear(const Color& a, const Color& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.r, b.r, tolerance) << what;
    EXPECT_NEAR(a.g, b.g, tolerance) << what;
    EXPECT_NEAR(a.b, b.b, tolerance) << what;
}

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, 1}; }

// The texel in the middle of a cell's window, and one of its surround, of band b.
Color windowTexel(const WindowAtlas& a, size_t b, int col, int row) {
    const int mid = (WindowAtlas::kWindowFrom + WindowAtlas::kWindowTo) / 2;
    return a.texel(int(b) * WindowAtlas::kBandTexels + col * WindowAtlas::kCellTexels + mid, row * WindowAtlas::kCellTexels + mid);
}
Color surroundTexel(const WindowAtlas& a, size_t b, int col, int row) {
    return a.texel(int(b) * WindowAtlas::kBandTexels + col * WindowAtlas::kCellTexels, row * WindowAtlas::kCellTexels + 1);
}

TEST_P(WindowAtlasColours, WallsAndWindowsShowWhatTheLitMaterialWould) {
    const LocationRecipe& loc = locationRecipe(GetParam().level);
    const PropPalette& p = loc.palette;
    const WindowAtlas* shared = windowAtlasOf(loc);
    if (!GetParam().painted) {
        EXPECT_EQ(shared, nullptr) << "windows stay panels of their own";
        return;
    }
    ASSERT_NE(shared, nullptr);
    const WindowAtlas& atlas = *shared;
    ASSERT_EQ(atlas.bands(), std::max<size_t>(p.walls.size(), 1));
    int lit = 0, cells = 0;
    for (size_t b = 0; b < atlas.bands(); ++b) {
        const Color wall = p.walls.empty() ? Color::white() : p.walls[b];
        for (const Vec3& facing : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, -1)}) {
            const Color tint = atlas.grid(b, facing, 4, 4, 3).tint;
            EXPECT_LE(std::max({tint.r, tint.g, tint.b}), 1.0f + 1e-5f);
            for (int row = 0; row < WindowAtlas::kCells; row += 5)
                for (int col = 0; col < WindowAtlas::kCells; col += 3) {
                    expectNear(times(surroundTexel(atlas, b, col, row), tint), atlas.litColor(wall, facing), 1.5f * kByte, "wall");
                    const Color window = windowTexel(atlas, b, col, row);
                    if (atlas.lit(b, col, row)) {
                        // lit windows glow in the palette's colour, some dimmer than others
                        const float k = window.r / p.windowLit.r;
                        EXPECT_GE(k, 0.7f - 2 * kByte);
                        EXPECT_LE(k, 1.0f + 2 * kByte);
                        expectNear(window, {p.windowLit.r * k, p.windowLit.g * k, p.windowLit.b * k, 1}, 2 * kByte, "lit window");
                    } else {
                        expectNear(times(window, tint), atlas.litColor(p.windowDark, facing), 1.5f * kByte, "dark window");
                    }
                }
        }
        for (int row = 0; row < WindowAtlas::kCells; ++row)
            for (int col = 0; col < WindowAtlas::kCells; ++col, ++cells) lit += atlas.lit(b, col, row) ? 1 : 0;
    }
    EXPECT_NEAR(float(lit) / float(cells), p.litWindowShare, 0.06f) << loc.name;
    // the white every other glow shape samples
    const Vec4 plain = atlas.plainRect();
    EXPECT_EQ(plain.x, plain.z);
    EXPECT_EQ(atlas.texel(int(plain.x * float(atlas.texture()->width)), int(plain.y * float(atlas.texture()->height))), Color::white());
}

TEST(WindowAtlasGrid, EveryWallStaysInItsOwnColoursBand) {
    const LocationRecipe& loc = locationRecipe(Level::CITY_NIGHT);
    const WindowAtlas atlas(loc.palette, loc.light, 11);
    const float width = float(atlas.texture()->width), height = float(atlas.texture()->height);
    for (size_t b = 0; b < atlas.bands() + 2; ++b)
        for (int columns : {1, 3, 10, 16, 40})
            for (uint32_t seed = 0; seed < 40; ++seed) {
                const int rows = 1 + int(seed % 37);
                const Vec4 r = atlas.grid(b, {0, 0, -1}, columns, rows, seed).uvRect;
                const float band0 = float((b % atlas.bands()) * WindowAtlas::kBandTexels) / width;
                EXPECT_GE(r.x, band0 - 1e-6f);
                EXPECT_LE(r.z, band0 + float(WindowAtlas::kBandTexels) / width + 1e-6f);
                EXPECT_NEAR((r.z - r.x) * width, float(std::min(columns, WindowAtlas::kCells) * WindowAtlas::kCellTexels), 1e-3f);
                // up the wall a cell for a window: the band repeats past its top
                EXPECT_NEAR((r.w - r.y) * height, float(rows * WindowAtlas::kCellTexels), 1e-3f);
                // a grid starts at a cell's edge, so each window lands on a painted window
                const float cellU = r.x * width / float(WindowAtlas::kCellTexels), cellV = r.y * height / float(WindowAtlas::kCellTexels);
                EXPECT_NEAR(cellU, std::round(cellU), 1e-3f);
                EXPECT_NEAR(cellV, std::round(cellV), 1e-3f);
            }
}

float area(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::length(glm::cross(b - a, c - a)) * 0.5f; }

// The triangles of a mesh lying in the plane through `point` facing `normal`: their total area,
// and their extent.
struct PlaneCover {
    float area = 0;
    Vec3 lo{1e9f}, hi{-1e9f};
};
void addPlane(PlaneCover& cover, const Mesh& m, const Vec3& point, const Vec3& normal) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        bool inPlane = glm::dot(n, normal) < -0.999f || glm::dot(n, normal) > 0.999f;
        for (const Vec3* v : {&a, &b, &c}) inPlane = inPlane && std::abs(glm::dot(*v - point, normal)) < 1e-3f;
        if (!inPlane) continue;
        cover.area += area(a, b, c);
        for (const Vec3* v : {&a, &b, &c}) {
            cover.lo = glm::min(cover.lo, *v);
            cover.hi = glm::max(cover.hi, *v);
        }
    }
}

TEST(WindowWall, PaintedWindowsAndTheWallRoundThemCoverTheWallOnce) {
    const LocationRecipe& loc = locationRecipe(Level::CITY_NIGHT);
    const WindowAtlas atlas(loc.palette, loc.light, 5);
    for (float side : {-1.0f, 1.0f})
        for (uint32_t seed : {1u, 2u, 3u, 40u}) {
            SceneryLayers L;
            L.useWindowAtlas(atlas);
            const props::Site site{side * 160, 100, side, 1.2f, seed};
            props::tower(L, loc.palette, site);
            const auto solid = L.solid.build("solid"), glow = L.glow.build("glow");
            // the road face: where the largest glowing triangle facing the road lies
            size_t largest = glow->indices.size();
            float most = 0;
            for (size_t t = 0; t + 2 < glow->indices.size(); t += 3) {
                const Vec3 a = glow->positions[glow->indices[t]], b = glow->positions[glow->indices[t + 1]],
                           c = glow->positions[glow->indices[t + 2]];
                if (std::abs(glow->normals[glow->indices[t]].x + side) < 1e-4f && area(a, b, c) > most) {
                    most = area(a, b, c);
                    largest = t;
                }
            }
            ASSERT_LT(largest, glow->indices.size()) << "the road face has painted windows";
            PlaneCover windows;
            addPlane(windows, *glow, glow->positions[glow->indices[largest]], {1, 0, 0});
            PlaneCover wall = windows;
            addPlane(wall, *solid, windows.lo, {1, 0, 0});
            const float extent = (wall.hi.y - wall.lo.y) * (wall.hi.z - wall.lo.z);
            EXPECT_NEAR(wall.area, extent, extent * 1e-4f) << "no gap and no pixel twice";
            EXPECT_NEAR(wall.lo.y, 0, 1e-4f);
            EXPECT_LT(windows.area, extent);
            // the windows sample the bands, the warning lamp on the roof the white
            for (size_t i = 0; i < glow->uvs.size(); ++i) {
                if (glow->positions[i].y > wall.hi.y + 1) EXPECT_EQ(glow->uvs[i], Vec2(atlas.plainRect()));
                else EXPECT_LT(glow->uvs[i].x, atlas.plainRect().x);
            }
        }
}

TEST(WindowWall, WithoutAnAtlasWindowsArePanelsOnTheWall) {
    const LocationRecipe& loc = locationRecipe(Level::CITY_NIGHT);
    SceneryLayers L;
    props::tower(L, loc.palette, {160, 100, 1, 1.0f, 9});
    // a panel for every window: dozens of windows, lit ones glowing
    EXPECT_GT(L.glow.triangleCount() + L.solid.triangleCount(), 200u);
    EXPECT_GT(L.glow.triangleCount(), 20u);
}

TEST(WindowAtlasInTheCity, EveryGlowShapeSamplesAWindowWallOrWhite) {
    const LocationRecipe& loc = locationRecipe(Level::CITY_NIGHT);
    ASSERT_NE(windowAtlasOf(loc), nullptr);
    const WindowAtlas& atlas = *windowAtlasOf(loc);
    const Vec4 plain = atlas.plainRect();
    int walls = 0;
    for (const RoadSetRecipe& set : loc.roadSets) {
        const RoadPiece piece = buildRoadPiece(loc, set.pieces[1], "test_piece");
        const Mesh& m = *piece.mesh;
        ASSERT_GE(m.submeshes.size(), 2u);
        const SubMesh& glow = m.submeshes[1];
        for (uint32_t k = glow.indexStart; k + 2 < glow.indexStart + glow.indexCount; k += 3) {
            const Vec2 a = m.uvs[m.indices[k]], b = m.uvs[m.indices[k + 1]], c = m.uvs[m.indices[k + 2]];
            const bool white = a == Vec2(plain.x, plain.y) && b == a && c == a;
            if (white) continue;
            // a wall of painted windows: all corners in one band, darkened at most by its tint
            ++walls;
            const float u = (a.x + b.x + c.x) / 3.0f * float(atlas.texture()->width);
            const int band = int(u) / WindowAtlas::kBandTexels;
            EXPECT_LT(band, int(atlas.bands()));
            for (const Vec2& uv : {a, b, c}) EXPECT_LE(uv.x * float(atlas.texture()->width), float((band + 1) * WindowAtlas::kBandTexels) + 1e-3f);
            const Color& tint = m.colors[m.indices[k]];
            EXPECT_LE(std::max({tint.r, tint.g, tint.b}), 1.0f + 1e-5f);
            EXPECT_GT(std::min({tint.r, tint.g, tint.b}), 0.5f);
        }
    }
    EXPECT_GT(walls, 20) << "the towers and shop rows show painted windows";
}

}  // namespace
}  // namespace cc
