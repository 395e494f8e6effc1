// Flat ground painted in overlapping rectangles comes out as pieces that cover each point once, in
// the colour of the rectangle on top there, with no corner lying inside a neighbour's edge; and
// every location's real road pieces draw their carriageway, markings and ground that way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/locations/locations.h"
#include "content/road/road_piece_builder.h"
#include "content/toolkit/props/ground_mosaic.h"
#include "content/toolkit/props/scenery_layers.h"
#include "support/case_names.h"

namespace cc {
namespace {

struct Tri {
    Vec3 a, b, c;
    Color color;
};

std::vector<Tri> trianglesOf(const Mesh& m, size_t first = 0, size_t count = size_t(-1)) {
    std::vector<Tri> out;
    const size_t end = std::min(m.indices.size(), count == size_t(-1) ? m.indices.size() : first + count);
    for (size_t t = first; t + 2 < end; t += 3) {
        const uint32_t i = m.indices[t];
        out.push_back({m.positions[i], m.positions[m.indices[t + 1]], m.positions[m.indices[t + 2]],
                       m.colors.empty() ? Color::white() : m.colors[i]});
    }
    return out;
}

float cross2(const Vec3& o, const Vec3& p, const Vec3& q) { return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x); }

bool inside(const Tri& t, float x, float z) {
    const Vec3 p(x, 0, z);
    const float d1 = cross2(t.a, t.b, p), d2 = cross2(t.b, t.c, p), d3 = cross2(t.c, t.a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

bool facesUp(const Tri& t) { return glm::cross(t.b - t.a, t.c - t.a).y > 0; }

// Triangles covering (x, z) seen from above.
std::vector<const Tri*> over(const std::vector<Tri>& tris, float x, float z) {
    std::vector<const Tri*> out;
    for (const Tri& t : tris)
        if (inside(t, x, z)) out.push_back(&t);
    return out;
}

// A corner of one triangle strictly inside an edge of another: where the rasteriser can leave a crack.
int tJunctions(const std::vector<Tri>& tris) {
    int n = 0;
    for (const Tri& t : tris)
        for (const Vec3* e : {&t.a, &t.b, &t.c}) {
            const Vec3* f = e == &t.a ? &t.b : e == &t.b ? &t.c : &t.a;
            const Vec3 d = *f - *e;
            const float len2 = glm::dot(d, d);
            if (len2 <= 0) continue;
            for (const Tri& u : tris)
                for (const Vec3& p : {u.a, u.b, u.c}) {
                    const float s = glm::dot(p - *e, d) / len2;
                    if (s <= 1e-4f || s >= 1 - 1e-4f) continue;
                    if (glm::length(*e + d * s - p) < 1e-4f) ++n;
                }
        }
    return n;
}

const Color kAsphalt{0.2f, 0.2f, 0.2f}, kLine{1, 1, 1}, kTrack{0.1f, 0.1f, 0.1f}, kGrass{0.2f, 0.6f, 0.2f};

GroundMosaic road() {
    GroundMosaic g;
    g.paint(-30, 30, 0, 100, 0, kGrass);
    g.cut(-30, -12, 40, 60);  // water beside the road
    g.paint(-10, 10, 0, 100, 0.02f, kAsphalt);
    for (float z = 0; z < 100; z += 25) g.paint(-0.5f, 0.5f, z + 2, z + 14, 0.02f, kLine);  // dashes
    g.paint(3, 5, 0, 100, 0.02f, kTrack);  // a tyre track the whole way
    g.paint(-10, 10, 70, 80, 0.02f, kGrass);  // a strip over everything
    return g;
}

TEST(GroundMosaic, EachPointIsCoveredOnceByTheRectangleOnTopThere) {
    MeshBuilder m;
    road().build(m);
    const std::vector<Tri> tris = trianglesOf(*m.build("road"));
    struct Probe {
        float x, z;
        int covers;
        Color color;
    };
    // (off the pieces' diagonals, where a point would lie in two triangles' shared edge)
    const Probe probes[] = {
        {-20.3f, 10.7f, 1, kGrass}, {-20.3f, 50.7f, 0, {}},     {-11.3f, 47.3f, 1, kGrass}, {-5.3f, 30.7f, 1, kAsphalt},
        {0.13f, 5.3f, 1, kLine},    {0.13f, 20.3f, 1, kAsphalt}, {4.3f, 50.3f, 1, kTrack},   {4.3f, 74.1f, 1, kGrass},
        {0.13f, 77.3f, 1, kGrass},  {0.13f, 90.3f, 1, kAsphalt}, {21.3f, 47.1f, 1, kGrass},  {29.9f, 99.3f, 1, kGrass},
    };
    for (const Probe& p : probes) {
        const auto hit = over(tris, p.x, p.z);
        ASSERT_EQ(int(hit.size()), p.covers) << "at " << p.x << ", " << p.z;
        if (p.covers) {
            EXPECT_EQ(hit[0]->color, p.color) << "at " << p.x << ", " << p.z;
        }
    }
    // between the probes too: a grid of points never covered twice
    for (float x = -29.7f; x < 30; x += 0.9f)
        for (float z = 0.3f; z < 100; z += 1.3f) ASSERT_LE(over(tris, x, z).size(), 1u) << "at " << x << ", " << z;
}

TEST(GroundMosaic, PiecesMeetCornerToCornerAndFaceUp) {
    MeshBuilder m;
    road().build(m);
    const std::vector<Tri> tris = trianglesOf(*m.build("road"));
    ASSERT_FALSE(tris.empty());
    EXPECT_EQ(tJunctions(tris), 0);
    for (const Tri& t : tris) EXPECT_TRUE(facesUp(t)) << "a piece facing down";
}

TEST(GroundMosaic, SameLookingNeighboursMergeIntoFewPieces) {
    GroundMosaic g;
    // the same colour painted as three touching strips and a copy on top: one rectangle
    g.paint(0, 1, 0, 10, 0, kGrass);
    g.paint(1, 2, 0, 10, 0, kGrass);
    g.paint(2, 3, 0, 10, 0, kGrass);
    g.paint(0, 3, 0, 10, 0, kGrass);
    MeshBuilder m;
    g.build(m);
    EXPECT_EQ(m.triangleCount(), 2u);
}

TEST(GroundMosaic, CutsAndEmptyRectanglesDrawNothing) {
    GroundMosaic g;
    g.paint(0, 0, 0, 10, 0, kGrass);  // no width
    MeshBuilder m;
    g.build(m);
    EXPECT_EQ(m.triangleCount(), 0u);
    g.paint(0, 10, 0, 10, 0, kGrass);
    g.cut(-5, 15, -5, 15);
    g.build(m);
    EXPECT_EQ(m.triangleCount(), 0u);
}

// Light painted into the ground: over each piece it lies on, the piece's colour lit and the light
// added, above the surface and every decal, covering the light's shape once; where the pieces do
// not lie under all of it (over a cut), it is not painted at all.
TEST(GroundMosaic, LightIsPaintedIntoWhatLiesUnderIt) {
    GroundMosaic g;
    g.paint(-20, 20, 0, 40, 0, kGrass);
    g.paint(-20, 2, 0, 40, 0.02f, kAsphalt);
    g.paint(-1, -0.5f, 0, 40, 0.02f, kLine);
    const Vec2 puddle[4] = {{-4, 14}, {-4, 18}, {-1.5f, 18}, {-1.5f, 14}};
    g.decal(puddle, 4, 0.04f, kTrack);
    const Vec3 lit(0.5f, 0.5f, 0.5f);
    const Color added{0.3f, 0.2f, 0.1f, 1};
    g.light({{{{-6, 10}, {6, 10}, {9, 16}, {6, 22}, {-6, 22}, {-9, 16}}, added}}, 0.075f, lit);
    // a light of two shapes, one of them reaching over a cut: neither is painted
    g.cut(15, 20, 30, 35);
    g.light({{{{10, 31}, {13, 31}, {12, 34}}, added}, {{{14, 31}, {18, 31}, {16, 34}}, added}}, 0.075f, lit);
    MeshBuilder surface, lights;
    const std::vector<bool> painted = g.build(surface, &lights);
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_TRUE(painted[0]);
    EXPECT_FALSE(painted[1]);
    const std::vector<Tri> lightTris = trianglesOf(*lights.build("lights"));
    auto underLight = [&](const Color& c) { return Color{c.r * 0.5f + 0.3f, c.g * 0.5f + 0.2f, c.b * 0.5f + 0.1f, c.a}; };
    struct Probe {
        float x, z;
        Color color;  // the top one's
    };
    const Probe probes[] = {{-5.3f, 11.3f, underLight(kAsphalt)}, {4.3f, 20.7f, underLight(kGrass)}, {-0.77f, 12.3f, underLight(kLine)},
                            {-2.7f, 16.1f, underLight(kTrack)},   {8.1f, 16.3f, underLight(kGrass)}, {-8.1f, 15.7f, underLight(kAsphalt)}};
    for (const Probe& p : probes) {
        auto hit = over(lightTris, p.x, p.z);
        ASSERT_FALSE(hit.empty()) << "at " << p.x << ", " << p.z;
        std::sort(hit.begin(), hit.end(), [](const Tri* a, const Tri* b) { return a->a.y > b->a.y; });
        EXPECT_GE(hit[0]->a.y, 0.075f);
        for (float k : {0.0f, 1.0f, 2.0f})
            EXPECT_NEAR((&hit[0]->color.r)[int(k)], (&p.color.r)[int(k)], 1e-5f) << "at " << p.x << ", " << p.z;
    }
    // nothing painted outside the shape, nor over the cut
    for (const Vec2& outside : {Vec2(0.1f, 9.3f), Vec2(9.3f, 12.1f), Vec2(-0.1f, 22.7f), Vec2(16.1f, 32.3f), Vec2(11.7f, 32.1f)})
        EXPECT_TRUE(over(lightTris, outside.x, outside.y).empty()) << "at " << outside.x << ", " << outside.y;
    // the surface and the decal are still all there beneath it
    const std::vector<Tri> surfaceTris = trianglesOf(*surface.build("surface"));
    EXPECT_EQ(over(surfaceTris, -2.7f, 16.1f).size(), 2u);  // the puddle over the asphalt
    EXPECT_EQ(over(surfaceTris, 4.3f, 20.7f).size(), 1u);
}

// The real pieces: the flat surface (everything at the asphalt's or the ground's height, facing
// up) covers each point of the carriageway and the near ground exactly once.
struct PieceCase {
    Level level;
};
void PrintTo(const PieceCase& c, std::ostream* os) { test::printCase(os, "level", test::enumName(c.level)); }

class RoadPieceSurface : public testing::TestWithParam<PieceCase> {};

INSTANTIATE_TEST_SUITE_P(Locations, RoadPieceSurface,
                         testing::Values(PieceCase{Level::SUBURB}, PieceCase{Level::DESERT}, PieceCase{Level::SNOW},
                                         PieceCase{Level::CITY_NIGHT}, PieceCase{Level::RAINY}, PieceCase{Level::AUTUMN}),
                         test::PrintedCaseName());

TEST_P(RoadPieceSurface, DrawsEachPointOfTheRoadOnce) {
    const LocationRecipe& loc = locationRecipe(GetParam().level);
    // the first piece of every set: a plain stretch and the landmark set's first piece
    for (const RoadSetRecipe& set : loc.roadSets)
        for (const PieceRecipe& piece : {set.pieces.front(), set.pieces[1]}) {
            const RoadPiece built = buildRoadPiece(loc, piece, "test_piece");
            const Mesh& mesh = *built.mesh;
            const SubMesh& solid = mesh.submeshes.front();
            std::vector<Tri> flat;
            for (const Tri& t : trianglesOf(mesh, solid.indexStart, solid.indexCount))
                if (t.a.y == t.b.y && t.b.y == t.c.y && (t.a.y == 0.02f || t.a.y == 0) && facesUp(t)) flat.push_back(t);
            ASSERT_FALSE(flat.empty());
            // the markings are the surface itself there, not a strip above it
            for (const Vec3& line : {Vec3(kAsphaltHalf - 0.5f, 0, 10.3f), Vec3(-20.1f, 0, 10.3f)}) {
                const auto hit = over(flat, line.x, line.z);
                ASSERT_EQ(hit.size(), 1u) << loc.name << " at " << line.x;
                EXPECT_EQ(hit[0]->color, loc.road.line) << loc.name << " at " << line.x;
            }
            const float far = loc.road.edge == EdgeKind::KERB ? 63.5f : 120;
            for (float x = -far + 0.37f; x < far; x += 1.1f)
                for (float z = 1.3f; z < loc.pieceLength; z += 7.7f) {
                    if (loc.road.edge == EdgeKind::KERB && std::abs(x) > 64) continue;
                    const size_t n = over(flat, x, z).size();
                    // where a bridge crosses water there is no ground beside the road
                    if (n == 0 && std::abs(x) > kAsphaltHalf) continue;
                    ASSERT_EQ(n, 1u) << loc.name << " piece " << int(piece.kind) << "/" << piece.variant << " at " << x << ", " << z;
                }
        }
}

// In the rain the street lamps' pools are painted into the ground, opaque (the glow slot), and
// not blended over it (the light slot): under each lamp the ground shows lit with the pool's light.
TEST(LampLightInGround, RainyPoolsArePaintedIntoTheGround) {
    const LocationRecipe& loc = locationRecipe(Level::RAINY);
    ASSERT_TRUE(loc.road.lampLightInGround);
    const RoadPiece built = buildRoadPiece(loc, loc.roadSets.front().pieces.front(), "test_piece");
    ASSERT_FALSE(built.mirroredLights.empty());
    const Mesh& mesh = *built.mesh;
    ASSERT_GE(mesh.submeshes.size(), 3u);
    std::vector<Tri> glow;  // what lies flat on the ground there (not the lamp heads above)
    for (const Tri& t : trianglesOf(mesh, mesh.submeshes[1].indexStart, mesh.submeshes[1].indexCount))
        if (t.a.y == t.b.y && t.b.y == t.c.y && t.a.y < 0.2f) glow.push_back(t);
    const std::vector<Tri> light = trianglesOf(mesh, mesh.submeshes[2].indexStart, mesh.submeshes[2].indexCount);
    const Vec3 lit = scenery::flatGroundLight(loc.light);
    int pools = 0;
    for (const SceneryLayers::MirroredLight& lamp : built.mirroredLights) {
        const float x = lamp.position.x + 0.13f, z = lamp.position.z + 0.21f;  // off the pieces' shared corners
        if (z < 25 || z > loc.pieceLength - 25) continue;  // a pool over the piece's end is blended
        ++pools;
        const auto painted = over(glow, x, z);
        ASSERT_FALSE(painted.empty()) << "no pool painted under the lamp at " << x << ", " << z;
        const Color& c = painted.front()->color;
        const Color& pool = loc.palette.lampPool;
        // the ground there lit as by day or night, and the pool's full light on top
        EXPECT_GE(c.r, pool.r + 0.1f * lit.x - 1e-4f);
        EXPECT_LE(c.r, pool.r + 1.0f * lit.x + 1e-4f);
        for (const Tri* t : over(light, x, z)) EXPECT_GT(std::abs(t->a.y - t->b.y) + std::abs(t->b.y - t->c.y), 0.0f) << "a blended pool";
    }
    EXPECT_GT(pools, 2);
}

}  // namespace
}  // namespace cc
