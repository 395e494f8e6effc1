// The thirty wheel designs: every detail level of every design, their material slots, size and
// budget, the list pictures, and the resource paths the race and the garage load.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "content/wheels/wheel_builder.h"
#include "content/wheels/wheel_content.h"
#include "content/wheels/wheel_designs.h"
#include "content/wheels/wheel_thumbnail.h"
#include "support/test_world.h"

namespace cc {
namespace {

class EveryWheel : public testing::TestWithParam<int> {};

TEST_P(EveryWheel, BothDetailLevelsFitTheCarsWheelAndKeepTheirSlots) {
    const WheelDesign& d = wheelDesign(GetParam());
    const auto low = buildWheelMesh(d, WheelDetail::Low, "low");
    const auto high = buildWheelMesh(d, WheelDetail::High, "high");
    // the race replaces the one material of its wheel; the garage sets slot 0 rim, slot 1 tyre
    EXPECT_TRUE(low->submeshes.empty());
    ASSERT_EQ(high->submeshes.size(), 2u);
    EXPECT_GT(high->submeshes[0].indexCount, 0u);
    EXPECT_GT(high->submeshes[1].indexCount, 0u);
    for (const auto& m : {low, high}) {
        EXPECT_LE(m->boundsMax.y, kWheelRadius + 0.12f) << "lugs may stand a little proud, no more";
        EXPECT_GE(m->boundsMin.y, -kWheelRadius - 0.12f);
        EXPECT_LE(m->boundsMax.x, kWheelWidth * 0.5f + 0.25f) << "hub caps stay inside the wheel arch";
        EXPECT_NEAR(m->boundsMax.x, -m->boundsMin.x, 1e-4f) << "both faces alike";
        for (const Vec3& p : m->positions) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
    }
    // four race wheels per car: the low model stays light
    EXPECT_LT(low->triangleCount(), high->triangleCount());
    EXPECT_LE(low->triangleCount(), 2400u);
}

// What a car a few hundred units off wears: the same tyre outline in a few dozen triangles.
TEST_P(EveryWheel, TheFarWheelKeepsTheTyresSizeInAFewTriangles) {
    const WheelDesign& d = wheelDesign(GetParam());
    const auto low = buildWheelMesh(d, WheelDetail::Low, "low");
    const auto far = buildWheelMesh(d, WheelDetail::Far, "far");
    EXPECT_TRUE(far->submeshes.empty()) << "the race's one wheel material fits it too";
    EXPECT_LE(far->triangleCount(), 160u);
    EXPECT_LT(far->triangleCount() * 3, low->triangleCount());
    EXPECT_NEAR(far->boundsMax.y, kWheelRadius, 0.05f);
    EXPECT_NEAR(far->boundsMin.y, -kWheelRadius, 0.05f);
    EXPECT_NEAR(far->boundsMax.x, kWheelWidth * 0.5f, 0.05f);
    EXPECT_NEAR(far->boundsMax.x, -far->boundsMin.x, 1e-4f) << "both faces alike";
}

// A triangle as the renderer draws it: corners in winding order (starting from the smallest) and
// their colours, rounded a little; the normal only by which way it faces.
using TriangleKey = std::array<long, 16>;

std::multiset<TriangleKey> trianglesWhere(const Mesh& m, bool (*keep)(const Vec3& centre)) {
    std::multiset<TriangleKey> out;
    auto q = [](float v, float step) { return long(std::lround(v / step)); };
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t c[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
        const Vec3 centre = (m.positions[c[0]] + m.positions[c[1]] + m.positions[c[2]]) / 3.0f;
        if (!keep(centre)) continue;
        int first = 0;
        for (int i = 1; i < 3; ++i) {
            const Vec3 &a = m.positions[c[i]], &b = m.positions[c[first]];
            if (std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z)) first = i;
        }
        TriangleKey k{};
        size_t n = 0;
        for (int i = 0; i < 3; ++i) {
            const uint32_t v = c[(first + i) % 3];
            for (float x : {m.positions[v].x, m.positions[v].y, m.positions[v].z}) k[n++] = q(x, 1e-4f);
            k[n++] = q(m.colors[v].r + m.colors[v].g * 7 + m.colors[v].b * 49, 1e-3f);
        }
        const Vec3 n0 = m.normals[c[0]];
        k[n++] = q(n0.x, 1e-3f), k[n++] = q(n0.y, 1e-3f), k[n++] = q(n0.z, 1e-3f);
        out.insert(k);
    }
    return out;
}

bool onPlusSide(const Vec3& c) { return c.x > 0; }
bool onMinusSide(const Vec3& c) { return c.x <= 0; }

// What the race camera sees of a wheel is the low wheel's outer face and tyre, triangle for
// triangle; the face towards the car keeps only some of the low wheel's triangles; the left model
// is the right one's mirror image; and the corners are shared, so the whole costs far fewer vertices.
TEST_P(EveryWheel, TheRaceModelsAreTheLowWheelsOuterSideInFewerVertices) {
    const WheelDesign& d = wheelDesign(GetParam());
    const auto low = buildWheelMesh(d, WheelDetail::Low, "low");
    const auto right = buildWheelMesh(d, WheelDetail::RaceRight, "right");
    const auto left = buildWheelMesh(d, WheelDetail::RaceLeft, "left");
    for (const auto& m : {right, left}) {
        EXPECT_TRUE(m->submeshes.empty()) << "worn with the low wheel's one material";
        EXPECT_LT(m->triangleCount(), low->triangleCount());
        EXPECT_LT(m->vertexCount() * 3, low->vertexCount() * 2) << "corners shared";
        EXPECT_NEAR(m->boundsMax.y, low->boundsMax.y, 1e-5f);
        EXPECT_NEAR(m->boundsMin.y, low->boundsMin.y, 1e-5f);
        EXPECT_NEAR(m->boundsMax.z, low->boundsMax.z, 1e-5f);
        EXPECT_NEAR(m->boundsMin.z, low->boundsMin.z, 1e-5f);
    }
    EXPECT_NEAR(right->boundsMax.x, low->boundsMax.x, 1e-5f) << "the outer face stands out as far";
    EXPECT_NEAR(left->boundsMin.x, low->boundsMin.x, 1e-5f);
    EXPECT_NEAR(left->boundsMin.x, -right->boundsMax.x, 1e-5f);
    EXPECT_NEAR(left->boundsMax.x, -right->boundsMin.x, 1e-5f);

    for (const auto& m : {right, left})
        for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
            const uint32_t a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
            // the renderer draws a mesh flat only when each triangle has one normal and colour
            ASSERT_TRUE(m->normals[a] == m->normals[b] && m->normals[a] == m->normals[c]) << m->name << " triangle " << t / 3;
            ASSERT_TRUE(m->colors[a] == m->colors[b] && m->colors[a] == m->colors[c]) << m->name << " triangle " << t / 3;
        }
    EXPECT_EQ(trianglesWhere(*right, onPlusSide), trianglesWhere(*low, onPlusSide)) << "the right wheel's outer half";
    EXPECT_EQ(trianglesWhere(*left, onMinusSide), trianglesWhere(*low, onMinusSide)) << "the left wheel's outer half";
    const auto lowInner = trianglesWhere(*low, onMinusSide), raceInner = trianglesWhere(*right, onMinusSide);
    EXPECT_TRUE(std::includes(lowInner.begin(), lowInner.end(), raceInner.begin(), raceInner.end())) << "nothing new inside";
    EXPECT_LT(raceInner.size(), lowInner.size());
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryWheel, testing::Range(0, kWheelDesignCount),
                         [](const testing::TestParamInfo<int>& i) {
                             return "wheel" + std::to_string(i.param) + "_" + wheelDesign(i.param).name;
                         });

// Differences between the list pictures: mean per-channel difference of two thumbnails, 0..1.
float pictureDistance(const Texture& a, const Texture& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return float(sum / double(a.pixels.size()) / 255.0);
}

TEST(WheelDesigns, EveryDesignLooksDifferentInTheList) {
    test::TestWorld tw;
    registerWheels(tw.world);
    std::vector<std::shared_ptr<Texture>> thumbs;
    for (int n = 0; n < kWheelDesignCount; ++n) {
        thumbs.push_back(tw.world.resources().texture("wheels/thumb/wheel" + std::to_string(n)));
        ASSERT_NE(thumbs.back(), nullptr);
        ASSERT_EQ(thumbs.back()->width, 128);
        // a round wheel on a clear background: opaque centre, clear corners
        EXPECT_EQ(thumbs.back()->at(64, 64)[3], 255);
        EXPECT_EQ(thumbs.back()->at(1, 1)[3], 0);
    }
    for (int a = 0; a < kWheelDesignCount; ++a)
        for (int b = a + 1; b < kWheelDesignCount; ++b)
            EXPECT_GT(pictureDistance(*thumbs[size_t(a)], *thumbs[size_t(b)]), 0.012f)
                << wheelDesign(a).name << " and " << wheelDesign(b).name << " look alike";
}

TEST(WheelResources, PathsOfTheRaceAndTheGarage) {
    test::TestWorld tw;
    registerWheels(tw.world);
    Resources& res = tw.world.resources();
    EXPECT_NE(res.mesh("wheels/low/wheel0_low"), nullptr);
    EXPECT_NE(res.mesh("wheels/low/wheel29_low"), nullptr);
    EXPECT_NE(res.mesh("wheels/hi/wheel17"), nullptr);
    EXPECT_NE(res.mesh("wheels/far/wheel8"), nullptr);
    EXPECT_NE(res.mesh("wheels/race/wheel0_left"), nullptr);
    EXPECT_NE(res.mesh("wheels/race/wheel29_right"), nullptr);
    EXPECT_EQ(res.material("wheels/low/mat/wheel4_low")->name, "wheel4_low");
    EXPECT_EQ(res.material("wheels/hi/mat/wheel10_jant")->name, "wheel10_jant");
    EXPECT_EQ(res.material("wheels/hi/mat/wheel10_lastik")->name, "wheel10_lastik");
    EXPECT_NE(res.sprite("wheels/thumb/wheel3"), nullptr);
    // a shared resource: every car asking for wheel 5 gets the same mesh
    EXPECT_EQ(res.mesh("wheels/low/wheel5_low"), res.mesh("wheels/low/wheel5_low"));
    for (const char* unknown : {"wheels/low/wheel30_low", "wheels/low/wheel-1_low", "wheels/low/wheel05_low",
                                "wheels/low/wheel5", "wheels/hi/wheel30", "wheels/hi/mat/wheel3_tyre",
                                "wheels/low/wheel_low", "wheels/far/wheel30", "wheels/far/wheel3_low",
                                "wheels/race/wheel30_left", "wheels/race/wheel3", "wheels/race/wheel3_low"})
        EXPECT_EQ(res.mesh(unknown) ? 1 : res.material(unknown) ? 1 : 0, 0) << unknown;
}

TEST(ResourceNumber, ReadsOnlyWellFormedNumbersInRange) {
    const struct { const char* path; int expected; } cases[] = {
        {"decals/decal1", 1},  {"decals/decal30", 30}, {"decals/decal31", -1}, {"decals/decal", -1},
        {"decals/decal01", -1}, {"decals/decal1x", -1}, {"decals/decal+1", -1}, {"decals/decal99999999999", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(resourceNumber(c.path, "decals/decal", "", 31), c.expected) << c.path;
}

}  // namespace
}  // namespace cc
