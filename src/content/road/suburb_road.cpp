/*
 * Builds a suburban road out of coloured boxes and flat quads and hands it to a YolManager2 as two
 * sets of pieces, plain road and a junction stretch. The small helpers append shapes to a
 * MeshBuilder, plainPiece and junctionPiece combine them into one mesh per piece, and makeSet
 * turns a list of meshes into a chain of world objects spaced L apart. buildSuburbRoad ties these
 * together and sets the manager's distances to match the piece length. Scatter comes from a hash
 * of fixed seeds, with no random state. applySuburbLook stands apart and only fills in render
 * settings.
 */
#include "content/road/suburb_road.h"

#include <memory>
#include <string>

#include "content/toolkit/mesh_builder.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "road/lightmap_connection.h"
#include "road/yol_manager2.h"
#include "road/yol_set.h"

namespace cc {

namespace {

using lowpoly::addBox;
using lowpoly::addQuadUp;

// A piece runs from local z 0 to L. Many placements below are plain numbers (a house at 150, trees
// every 50), so a change of length means revisiting them.
constexpr float L = kSuburbPieceLength;
constexpr int kPiecesPerSet = 8;
constexpr Color kAsphalt{0.24f, 0.25f, 0.27f};
constexpr Color kLine{0.95f, 0.95f, 0.92f};
constexpr Color kYellow{0.96f, 0.78f, 0.18f};
constexpr Color kShoulder{0.50f, 0.49f, 0.46f};
constexpr Color kGrass{0.36f, 0.60f, 0.27f};
constexpr Color kRail{0.78f, 0.80f, 0.82f};
constexpr Color kPost{0.45f, 0.46f, 0.48f};
constexpr Color kTrunk{0.42f, 0.29f, 0.18f};
constexpr Color kLeaves[3] = {{0.20f, 0.48f, 0.20f}, {0.28f, 0.55f, 0.22f}, {0.16f, 0.40f, 0.24f}};
constexpr Color kWalls[4] = {{0.93f, 0.88f, 0.78f}, {0.80f, 0.62f, 0.50f}, {0.86f, 0.86f, 0.90f}, {0.70f, 0.78f, 0.66f}};
constexpr Color kRoofs[3] = {{0.62f, 0.22f, 0.18f}, {0.32f, 0.32f, 0.36f}, {0.50f, 0.30f, 0.20f}};
constexpr Color kFence{0.92f, 0.92f, 0.90f};

// A deterministic scatter so each variant looks the same every run.
float hash(int a, int b) {
    uint32_t h = uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Dividing 16 bits by 65535 makes both 0 and 1 reachable, so 10 + 8 * hash covers 10 to 18
    // inclusive. hash(0, 0) is exactly 0.
    return float(h & 0xffff) / 65535.0f;
}

// The boxes overlap so that no gap shows. With h = 10 and r = 10 the trunk spans y 0 to 6, the
// crown 5.5 to 14.5 and the top 13 to 18. The seed must not be negative, as it also indexes the
// leaf colours.
void tree(MeshBuilder& m, float x, float z, int seed) {
    const float h = 10 + 8 * hash(seed, 1);
    addBox(m, {x, h * 0.3f, z}, {1.6f, h * 0.6f, 1.6f}, kTrunk);
    const float r = 7 + 4 * hash(seed, 2);
    const Color c = kLeaves[seed % 3];
    addBox(m, {x, h * 0.6f + r * 0.4f, z}, {r, r * 0.9f, r}, c);
    addBox(m, {x, h * 0.6f + r * 0.95f, z}, {r * 0.6f, r * 0.5f, r * 0.6f}, c);
}

void house(MeshBuilder& m, float x, float z, int seed) {
    const float w = 26 + 10 * hash(seed, 3), d = 22 + 8 * hash(seed, 4), h = 14 + 6 * hash(seed, 5);
    addBox(m, {x, h * 0.5f, z}, {w, h, d}, kWalls[seed % 4]);
    // stepped roof
    const Color roof = kRoofs[seed % 3];
    // Each roof step sinks 0.25 into the one below and narrows across x only, giving a ridge along
    // z. For h = 14 the steps span 14 to 17, 16.75 to 19.25 and 19 to 21.
    addBox(m, {x, h + 1.5f, z}, {w + 2, 3, d + 2}, roof);
    addBox(m, {x, h + 4.0f, z}, {w * 0.7f, 2.5f, d + 1}, roof);
    addBox(m, {x, h + 6.0f, z}, {w * 0.35f, 2, d}, roof);
    // door and windows on the side facing the road
    const float face = x < 0 ? x + w * 0.5f + 0.05f : x - w * 0.5f - 0.05f;
    // The face lies 0.05 outside the wall that looks towards x = 0, so a panel 0.2 thick is sunk
    // 0.05 into the wall and stands 0.15 proud of it.
    addBox(m, {face, 4, z}, {0.2f, 8, 4}, {0.35f, 0.22f, 0.14f});
    for (float wz : {-d * 0.3f, d * 0.3f}) addBox(m, {face, h * 0.62f, z + wz}, {0.2f, 4, 5}, {0.45f, 0.62f, 0.78f});
}

// The rails span the whole run, but posts step by 6 from z0 and may stop short of z1: a run from 8
// to 30 has posts at 8, 14, 20 and 26.
void fence(MeshBuilder& m, float x, float z0, float z1) {
    addBox(m, {x, 2.2f, (z0 + z1) * 0.5f}, {0.4f, 0.6f, z1 - z0}, kFence);
    addBox(m, {x, 1.0f, (z0 + z1) * 0.5f}, {0.4f, 0.6f, z1 - z0}, kFence);
    for (float z = z0; z <= z1; z += 6) addBox(m, {x, 1.6f, z}, {0.7f, 3.2f, 0.7f}, kFence);
}

void pole(MeshBuilder& m, float x, float z) {
    addBox(m, {x, 11, z}, {1.0f, 22, 1.0f}, kPost);
    // The arm always points at the road: a pole at x = -55 holds its lamp at -49. The box below
    // needs abs because its size must be positive.
    const float arm = x < 0 ? 6 : -6;
    addBox(m, {x + arm * 0.5f, 21.5f, z}, {std::abs(arm), 0.6f, 0.6f}, kPost);
    addBox(m, {x + arm, 21, z}, {2.5f, 0.6f, 1.4f}, {0.95f, 0.93f, 0.80f});
}

// Dashes cover 1 to 19 of every 40 units, so the rhythm carries across joints when L is a multiple
// of 40.
void laneMarkings(MeshBuilder& m, bool continuous) {
    for (float x : {-20.0f, 20.0f})
        for (float z = 0; z < L; z += 40) addQuadUp(m, {x, 0.06f, z + 10}, 0.9f, 18, kLine);
    // centre line: the two directions of a two-way road meet here
    if (continuous) {
        addQuadUp(m, {-0.9f, 0.06f, L * 0.5f}, 0.6f, L, kYellow);
        addQuadUp(m, {0.9f, 0.06f, L * 0.5f}, 0.6f, L, kYellow);
    } else {
        for (float z = 0; z < L; z += 40) addQuadUp(m, {0, 0.06f, z + 10}, 0.9f, 18, kLine);
    }
    for (float x : {-43.5f, 43.5f}) addQuadUp(m, {x, 0.06f, L * 0.5f}, 0.8f, L, kLine);
}

// The bands meet edge to edge: asphalt to 44, shoulder to 50, grass to 350. Paint is laid higher,
// at 0.06, so that it does not fight the asphalt for depth.
void roadBase(MeshBuilder& m) {
    addQuadUp(m, {0, 0.02f, L * 0.5f}, 88, L, kAsphalt);
    for (float x : {-47.0f, 47.0f}) addQuadUp(m, {x, 0.03f, L * 0.5f}, 6, L, kShoulder);
    for (float x : {-200.0f, 200.0f}) addQuadUp(m, {x, 0.0f, L * 0.5f}, 300, L, kGrass);
}

void guardRails(MeshBuilder& m, float z0, float z1) {
    for (float x : {-51.5f, 51.5f}) {
        addBox(m, {x, 2.6f, (z0 + z1) * 0.5f}, {0.5f, 1.4f, z1 - z0}, kRail);
        for (float z = z0 + 2; z < z1; z += 10) addBox(m, {x + (x < 0 ? -0.4f : 0.4f), 1.4f, z}, {0.5f, 2.8f, 0.5f}, kPost);
    }
}

std::shared_ptr<Mesh> plainPiece(int variant) {
    MeshBuilder m;
    const std::string meshName = "suburb_plain_" + std::to_string(variant);
    roadBase(m);
    laneMarkings(m, true);
    guardRails(m, 0, L);
    for (float side : {-1.0f, 1.0f}) {
        // Even variants have their poles at z 20 and odd ones at 120.
        pole(m, side * 55, 20 + 100 * float(variant % 2));
        const int s = variant * 10 + (side > 0 ? 5 : 0);
        fence(m, side * 64, 8, L - 8);
        house(m, side * (95 + 15 * hash(s, 9)), 50 + 20 * hash(s, 7), s);
        // The second house appears for roughly two seeds in three, which breaks up the row.
        if (hash(s, 8) > 0.35f) house(m, side * (100 + 20 * hash(s, 6)), 150, s + 1);
        for (int t = 0; t < 4; ++t) tree(m, side * (70 + 12 * hash(s + t, 10)), 20 + t * 50 + 10 * hash(s, t), s + t);
        for (int t = 0; t < 3; ++t) tree(m, side * (150 + 60 * hash(s + t, 11)), 30 + t * 70, s + t + 3);
    }
    return m.build(meshName);
}

std::shared_ptr<Mesh> junctionPiece(int variant) {
    MeshBuilder m;
    const std::string meshName = "suburb_junction_" + std::to_string(variant);
    roadBase(m);
    // Variant 1 is the crossing. Of the others, 0 has the double yellow centre line and the rest a
    // broken white one.
    const bool crossing = variant == 1;
    if (crossing) {
        // a side road crosses the middle of the piece; zebra stripes on either side of it
        addQuadUp(m, {0, 0.025f, L * 0.5f}, 500, 44, kAsphalt);
        laneMarkings(m, false);
        // The side road reaches 22 from mid-piece, the stripes cover 24 to 32, and the rails stop
        // at 34, leaving the crossing open. The stripes lie at 0.07 because lane dashes at 0.06
        // can run under them.
        for (float zc : {L * 0.5f - 28, L * 0.5f + 28})
            for (float x = -40; x <= 40; x += 8) addQuadUp(m, {x, 0.07f, zc}, 4, 8, kLine);
        guardRails(m, 0, L * 0.5f - 34);
        guardRails(m, L * 0.5f + 34, L);
        for (float side : {-1.0f, 1.0f}) {
            addBox(m, {side * 56, 6, L * 0.5f - 30}, {1, 12, 1}, kPost);  // traffic lights
            addBox(m, {side * 56, 13, L * 0.5f - 30}, {2.2f, 5, 2.2f}, {0.15f, 0.15f, 0.15f});
            addBox(m, {side * 56 + (side > 0 ? -1.2f : 1.2f), 14.2f, L * 0.5f - 30}, {0.3f, 1.2f, 1.2f}, {0.1f, 0.9f, 0.2f});
        }
    } else {
        laneMarkings(m, variant == 0);
        guardRails(m, 0, L);
    }
    for (float side : {-1.0f, 1.0f}) {
        // Starting at 100 keeps these seeds clear of the plain pieces, whose highest is 40.
        const int s = 100 + variant * 10 + (side > 0 ? 5 : 0);
        pole(m, side * 55, 60);
        if (!crossing) {
            fence(m, side * 64, 8, L - 8);
            house(m, side * 110, 100, s);
        } else {
            for (float z : {20.0f, 170.0f}) house(m, side * 90, z, s + int(z));
        }
        for (int t = 0; t < 3; ++t) tree(m, side * (140 + 40 * hash(s, t)), 25 + t * 75, s + t);
    }
    return m.build(meshName);
}

YolSet* makeSet(World& w, const char* name, const std::vector<std::shared_ptr<Mesh>>& meshes, MaterialPtr mat,
                float startZ) {
    GameObject* setObj = w.createObject(name);
    auto* set = setObj->addComponent<YolSet>();
    for (int i = 0; i < kPiecesPerSet; ++i) {
        GameObject* piece = w.createObject(std::string(name) + "_" + std::to_string(i));
        piece->transform().setPosition(Vec3(0, 0, startZ + float(i) * L));
        // The meshes repeat when there are fewer than kPiecesPerSet, so four plain ones are each
        // used twice. The list must not be empty, or the modulo divides by zero.
        piece->addComponent<MeshRenderer>(meshes[size_t(i) % meshes.size()], mat);
        // Every copy of a piece lights like the piece itself wherever the road moves it.
        piece->addComponent<LightmapConnection>()->AddData(0, Vec4(1, 1, 0, 0));
        // The order of this list is the order of the pieces along z.
        set->yolParcalari.push_back(&piece->transform());
    }
    return set;
}

}  // namespace

YolManager2* buildSuburbRoad(World& world) {
    MaterialPtr mat = lowpoly::material("suburb_road", Color::white());
    // Plain road in two alternating looks; the junction stretch: lead-in, crossing, lead-out.
    std::vector<std::shared_ptr<Mesh>> plain = {plainPiece(0), plainPiece(1), plainPiece(2), plainPiece(3)};
    // The crossing comes once, as the fourth of eight, with a variant 0 piece on either side.
    std::vector<std::shared_ptr<Mesh>> junction = {junctionPiece(0), junctionPiece(2), junctionPiece(0),
                                                   junctionPiece(1), junctionPiece(0), junctionPiece(2),
                                                   junctionPiece(0), junctionPiece(2)};
    // Start the chain a little behind the car so the camera sees road behind it too.
    YolSet* plainSet = makeSet(world, "yol_plain", plain, mat, -L);
    YolSet* junctionSet = makeSet(world, "yol_junction", junction, mat, -10000);

    GameObject* obj = world.createObject("YolManager2");
    auto* road = obj->addComponent<YolManager2>();
    road->yolSetleri = {plainSet, junctionSet};
    road->yolRepeats = {3, 1};
    // This must equal the step makeSet uses, or pieces would gap or overlap once moved.
    road->yollarArasiFark = L;
    // A piece's origin is its near end, so its far end is passed only L later; the 60 is margin on
    // top.
    road->yolFarkToPass = L + 60;  // a piece moves once it is wholly behind the camera
    return road;
}

// Only the fields named here are written; the others keep what the caller had in them.
void applySuburbLook(RenderSettings& s) {
    s.ambientLight = {0.50f, 0.52f, 0.58f, 1};
    s.fog = true;
    s.fogColor = {0.74f, 0.84f, 0.94f, 1};
    s.fogStart = 350;
    s.fogEnd = 1300;
    s.sunDirection = {-0.35f, -1.0f, 0.45f};
    s.sunColor = {1, 0.95f, 0.85f, 1};
    s.sunIntensity = 1.05f;
    s.night = false;
}

}  // namespace cc
