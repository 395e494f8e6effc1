// The content toolkit's mesh builder: closed shapes face outwards (their signed volume is their
// volume), flat normals, material slots, merging and triangulation.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/mesh_builder.h"
#include "support/case_names.h"

namespace cc {
namespace {

// Signed volume: positive when every triangle's front (clockwise, left-handed) faces outwards.
double signedVolume(const Mesh& m) {
    double v = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        v += glm::dot(a, glm::cross(b, c));
    }
    return v / 6.0;
}

// Every stored normal agrees with its triangle's winding.
bool normalsMatchWinding(const Mesh& m) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
        for (int k = 0; k < 3; ++k)
            if (glm::dot(n, m.normals[m.indices[t + size_t(k)]]) < 0.999f) return false;
    }
    return true;
}

float polygonArea(int n, float r) { return 0.5f * float(n) * r * r * std::sin(2 * std::numbers::pi_v<float> / float(n)); }

struct ShapeCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    double volume;     // expected, or a lower bound when `upper` is set
    double upper = 0;  // 0: exact
};
void PrintTo(const ShapeCase& c, std::ostream* os) { test::printCase(os, "shape", c.name); }

class ClosedShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(ClosedShapes, FaceOutwardsWithFlatNormals) {
    const ShapeCase& c = GetParam();
    for (bool mirrored : {false, true}) {
        MeshBuilder b;
        if (mirrored) b.setTransform(glm::scale(Mat4(1), Vec3(-1, 1, 1)));
        c.build(b);
        auto m = b.build(c.name);
        ASSERT_GT(m->triangleCount(), 0u);
        const double v = signedVolume(*m);
        if (c.upper > 0) {
            EXPECT_GT(v, c.volume) << c.name << (mirrored ? " mirrored" : "");
            EXPECT_LT(v, c.upper) << c.name;
        } else {
            EXPECT_NEAR(v, c.volume, 1e-3 * c.volume) << c.name << (mirrored ? " mirrored" : "");
        }
        EXPECT_TRUE(normalsMatchWinding(*m)) << c.name;
        EXPECT_EQ(m->vertexCount(), m->indices.size()) << "flat shading: three own vertices per triangle";
    }
}

const std::array<Vec2, 6> kLShape = {Vec2(0, 0), Vec2(3, 0), Vec2(3, 1), Vec2(1, 1), Vec2(1, 2), Vec2(0, 2)};

INSTANTIATE_TEST_SUITE_P(
    Toolkit, ClosedShapes,
    testing::Values(ShapeCase{"box", [](MeshBuilder& b) { b.box({1, 2, 3}, {2, 3, 4}); }, 24},
                    ShapeCase{"bevelBox", [](MeshBuilder& b) { b.bevelBox({0, 0, 0}, {2, 2, 2}, 0.3f); }, 7.0, 8.0},
                    ShapeCase{"cylinder", [](MeshBuilder& b) { b.cylinder(1, 2, 12, Axis::X); }, 2 * polygonArea(12, 1)},
                    ShapeCase{"extrudeConcaveX", [](MeshBuilder& b) { b.extrude(kLShape, 2, Axis::X); }, 8},
                    ShapeCase{"extrudeConcaveY", [](MeshBuilder& b) { b.extrude(kLShape, 0.5f, Axis::Y); }, 2},
                    ShapeCase{"extrudeClockwiseZ",
                              [](MeshBuilder& b) {
                                  const std::array<Vec2, 4> cw = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
                                  b.extrude(cw, 3, Axis::Z);
                              },
                              3},
                    ShapeCase{"latheCone",
                              [](MeshBuilder& b) {
                                  const std::array<Vec2, 3> p = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 3)};
                                  b.lathe(p, 16, Axis::Y);
                              },
                              polygonArea(16, 1) * 3.0 / 3.0}),
    [](const testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.name); });

TEST(MeshBuilder, SlotsColoursAndBounds) {
    MeshBuilder b;
    b.setColor(Color(1, 0, 0));
    b.box({0, 0, 0}, {2, 2, 2});
    b.beginSubmesh();
    b.setColor(Color(0, 0, 1));
    b.box({0, 3, 0}, {1, 1, 1});
    auto m = b.build("two");
    ASSERT_EQ(m->submeshes.size(), 2u);
    EXPECT_EQ(m->submeshes[0].indexStart, 0u);
    EXPECT_EQ(m->submeshes[0].indexCount, 36u);
    EXPECT_EQ(m->submeshes[1].indexStart, 36u);
    EXPECT_EQ(m->submeshes[1].indexCount, 36u);
    EXPECT_EQ(m->colors.front(), Color(1, 0, 0));
    EXPECT_EQ(m->colors.back(), Color(0, 0, 1));
    EXPECT_EQ(m->boundsMin, Vec3(-1, -1, -1));
    EXPECT_EQ(m->boundsMax, Vec3(1, 3.5f, 1));
    EXPECT_EQ(m->name, "two");

    MeshBuilder single;
    single.beginSubmesh();  // the first slot opens by itself: no empty slot in front
    single.box({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(single.build("one")->submeshes.empty());
}

TEST(MeshBuilder, MergePlacesAndTintsAnotherMesh) {
    MeshBuilder part;
    part.box({0, 0, 0}, {1, 1, 1});
    auto box = part.build("part");
    MeshBuilder b;
    const Color grey(0.5f, 0.5f, 0.5f);
    b.merge(*box, glm::translate(Mat4(1), Vec3(10, 0, 0)), &grey);
    b.merge(*box, glm::scale(Mat4(1), Vec3(-2, 1, 1)));
    auto m = b.build("merged");
    EXPECT_EQ(m->triangleCount(), 24u);
    EXPECT_NEAR(signedVolume(*m), 1 + 2, 1e-4) << "both copies face outwards, the mirrored one too";
    EXPECT_EQ(m->colors.front(), grey);
    EXPECT_EQ(m->colors.back(), Color::white());
    EXPECT_FLOAT_EQ(m->boundsMax.x, 10.5f);
}

TEST(MeshBuilder, StripRunsTextureAlongTheRoad) {
    MeshBuilder b;
    const std::array<Vec3, 3> left = {Vec3(-1, 0, 0), Vec3(-1, 0, 10), Vec3(-1, 0, 30)};
    const std::array<Vec3, 3> right = {Vec3(1, 0, 0), Vec3(1, 0, 10), Vec3(1, 0, 30)};
    b.strip(left, right, 0.1f);
    auto m = b.build("strip");
    EXPECT_EQ(m->triangleCount(), 4u);
    float maxV = 0;
    for (const Vec2& uv : m->uvs) maxV = std::max(maxV, uv.y);
    EXPECT_FLOAT_EQ(maxV, 3.0f);
    for (const Vec3& n : m->normals) EXPECT_NEAR(n.y, 1, 1e-6f) << "a road faces up";
}

TEST(MeshBuilder, FlatShadeSplitsSharedCorners) {
    Mesh m;
    m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    m.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 9, 9, 9};  // the last triangle points past the vertices
    flatShade(m);
    EXPECT_EQ(m.positions.size(), 12u);
    EXPECT_NEAR(m.normals[0].z, -1, 1e-6f);
    EXPECT_NEAR(m.normals[6].y, -1, 1e-6f);
}

// Corners shared only where nothing tells them apart: a box keeps its hard edges (four corners a
// face), two colours on one plane stay two, and every triangle still draws the same corners.
TEST(MeshBuilder, ShareVerticesJoinsOnlyCornersThatAgreeInEverything) {
    MeshBuilder b;
    b.box({0, 0, 0}, {2, 1, 3});
    b.setColor({1, 0, 0}).quad({0, 5, 0}, {0, 6, 0}, {1, 6, 0}, {1, 5, 0});
    // meets the red one edge to edge, with the same uv along the edge: only the colour differs
    b.setColor({0, 0, 1}).quad({1, 5, 0}, {1, 6, 0}, {2, 6, 0}, {2, 5, 0}, {1, 0, 0, 1});
    // seven slanted quads whose two triangles' normals differ in their last bits
    b.setTransform(glm::rotate(glm::translate(Mat4(1), Vec3(10, 0, 0)), 0.3f, Vec3(1, 1, 0)));
    b.cylinder(1, 2, 7, Axis::Z, false);
    auto built = b.build("shared");
    const Mesh before = *built;
    Mesh m = before;
    shareVertices(m);
    ASSERT_EQ(m.indices.size(), before.indices.size());
    EXPECT_EQ(m.positions.size(), 6u * 4 + 4 + 4 + 7 * 4);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3& n = m.normals[m.indices[t]];
        EXPECT_TRUE(m.normals[m.indices[t + 1]] == n && m.normals[m.indices[t + 2]] == n) << "one normal a triangle, " << t / 3;
    }
    EXPECT_GT(m.version, before.version);
    for (size_t i = 0; i < m.indices.size(); ++i) {
        const uint32_t was = before.indices[i], is = m.indices[i];
        ASSERT_LT(is, m.positions.size());
        EXPECT_EQ(m.positions[is], before.positions[was]) << i;
        EXPECT_EQ(m.colors[is], before.colors[was]) << i;
        EXPECT_EQ(m.uvs[is], before.uvs[was]) << i;
        EXPECT_NEAR(glm::length(m.normals[is] - before.normals[was]), 0, 1e-5f) << i;
    }
    // a broken index stays broken rather than pointing at some other corner
    Mesh broken = before;
    broken.indices.back() = 999;
    shareVertices(broken);
    EXPECT_GE(broken.indices.back(), broken.positions.size());
}

// Dropping triangles keeps the rest as they were, slot by slot: the same corners in the same
// order, the vertices they use and no others, the slots' ranges closed up and the bounds shrunk to
// what is left; a slot left empty stays an empty slot.
TEST(MeshBuilder, KeepTrianglesClosesUpSlotsAndVertices) {
    MeshBuilder b;
    b.setColor({1, 0, 0}).box({0, 0, 0}, {2, 2, 2});
    b.beginSubmesh();
    b.setColor({0, 0, 1}).box({10, 0, 0}, {2, 2, 2});
    b.beginSubmesh();
    b.setColor({0, 1, 0}).quad({20, 0, 0}, {20, 1, 0}, {21, 1, 0}, {21, 0, 0});
    auto built = b.build("three");
    const Mesh before = *built;
    Mesh m = before;
    // every face but those facing +x, and nothing of the last slot
    keepTriangles(m, [](const Vec3 (&c)[3], const Vec3& n) { return n.x < 0.5f && c[0].x < 15; });
    ASSERT_EQ(m.submeshes.size(), 3u);
    EXPECT_EQ(m.submeshes[0].indexStart, 0u);
    EXPECT_EQ(m.submeshes[0].indexCount, 30u);
    EXPECT_EQ(m.submeshes[1].indexStart, 30u);
    EXPECT_EQ(m.submeshes[1].indexCount, 30u);
    EXPECT_EQ(m.submeshes[2].indexCount, 0u);
    EXPECT_EQ(m.positions.size(), 60u) << "no vertex left that no triangle uses";
    EXPECT_EQ(m.normals.size(), m.positions.size());
    EXPECT_EQ(m.colors.size(), m.positions.size());
    EXPECT_EQ(m.uvs.size(), m.positions.size());
    EXPECT_TRUE(normalsMatchWinding(m));
    EXPECT_EQ(m.boundsMin, Vec3(-1, -1, -1));
    EXPECT_EQ(m.boundsMax, Vec3(11, 1, 1)) << "bounds of what is left";
    EXPECT_GT(m.version, before.version);
    // the kept triangles are the ones before, in their order
    size_t k = 0;
    for (size_t t = 0; t + 2 < before.indices.size() && k < m.indices.size(); t += 3) {
        if (before.normals[before.indices[t]].x >= 0.5f || before.positions[before.indices[t]].x >= 15) continue;
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(m.positions[m.indices[k + c]], before.positions[before.indices[t + c]]) << "triangle " << t / 3;
            EXPECT_EQ(m.colors[m.indices[k + c]], before.colors[before.indices[t + c]]) << "triangle " << t / 3;
        }
        k += 3;
    }
    EXPECT_EQ(k, m.indices.size());

    // a mesh without slots stays without; a broken triangle goes
    MeshBuilder one;
    one.box({0, 0, 0}, {1, 1, 1});
    Mesh plain = *one.build("one");
    plain.indices.push_back(0);
    plain.indices.push_back(1);
    plain.indices.push_back(999);
    keepTriangles(plain, [](const Vec3 (&)[3], const Vec3&) { return true; });
    EXPECT_TRUE(plain.submeshes.empty());
    EXPECT_EQ(plain.indices.size(), 36u);
}

TEST(Triangulate, ConcaveOutlinesKeepTheirArea) {
    const std::array<Vec2, 8> star = {Vec2(0, 3), Vec2(1, 1), Vec2(3, 0), Vec2(1, -1), Vec2(0, -3), Vec2(-1, -1), Vec2(-3, 0), Vec2(-1, 1)};
    for (bool reversed : {false, true}) {
        std::array<Vec2, 8> pts = star;
        if (reversed) std::reverse(pts.begin(), pts.end());
        const auto tris = triangulate(pts);
        ASSERT_EQ(tris.size(), 18u);
        float area = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            const Vec2 a = pts[tris[t]], b = pts[tris[t + 1]], c = pts[tris[t + 2]];
            const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            EXPECT_GT(twice, 0) << "counter-clockwise";
            area += twice * 0.5f;
        }
        EXPECT_NEAR(area, 12.0f, 1e-4f);  // a square of 4 and four spikes of 2
    }
    const std::array<Vec2, 3> line = {Vec2(0, 0), Vec2(1, 1), Vec2(2, 2)};
    EXPECT_TRUE(triangulate(line).empty());
}

}  // namespace
}  // namespace cc
