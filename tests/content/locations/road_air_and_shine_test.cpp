// What the road shows of the weather on the real level scenes: the wet road's reflections in the
// rain, the mirage and blowing sand in the desert, each only where its location asks for it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "car/camera_shaker_mover.h"
#include "content/road/heat_haze.h"
#include "content/road/wet_road_shine.h"
#include "location_scene.h"
#include "platform/engine/mesh.h"
#include "platform/render/particle_system.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"

namespace cc::test {
namespace {

struct MirrorCase {
    const char* name;
    Vec3 eye, light;
};

class MirrorPoint : public testing::TestWithParam<MirrorCase> {};

// The reflection lies on the road, on the line from the eye to the light's image under the road,
// between the eye and the light along the ground.
INSTANTIATE_TEST_SUITE_P(Geometry, MirrorPoint,
                         testing::Values(MirrorCase{"LampAhead", {0, 10, 0}, {0, 30, 100}},
                                         MirrorCase{"LampAheadToTheSide", {-20, 14, 50}, {49, 21, 320}},
                                         MirrorCase{"TailLampJustAboveTheRoad", {10, 18, 0}, {-10, 2.5f, 60}},
                                         MirrorCase{"LightBehindTheEye", {0, 12, 400}, {30, 20, 100}}),
                         [](const testing::TestParamInfo<MirrorCase>& i) { return std::string(i.param.name); });

TEST_P(MirrorPoint, OnTheRoadOnTheLineToTheImage) {
    const MirrorCase& c = GetParam();
    const Vec3 p = WetRoadShine::mirrorPoint(c.eye, c.light);
    EXPECT_NEAR(p.y, 0, 1e-4f);
    const Vec3 image(c.light.x, -c.light.y, c.light.z);
    const Vec3 a = glm::normalize(p - c.eye), b = glm::normalize(image - c.eye);
    EXPECT_GT(glm::dot(a, b), 0.99999f);
    // Angle of incidence = angle of reflection: the ground distances split as the heights do.
    const float toEye = glm::length(Vec2(p.x - c.eye.x, p.z - c.eye.z));
    const float toLight = glm::length(Vec2(p.x - c.light.x, p.z - c.light.z));
    EXPECT_NEAR(toEye * c.light.y, toLight * c.eye.y, 1e-2f * (toEye + toLight));
}

struct AirCase {
    Level level;
    bool shine, haze;
};

class RoadAir : public testing::TestWithParam<AirCase> {};

INSTANTIATE_TEST_SUITE_P(Locations, RoadAir,
                         testing::Values(AirCase{Level::SUBURB, false, false}, AirCase{Level::DESERT, false, true},
                                         AirCase{Level::SNOW, false, false}, AirCase{Level::CITY_NIGHT, false, false},
                                         AirCase{Level::RAINY, true, false}, AirCase{Level::AUTUMN, false, false}),
                         [](const testing::TestParamInfo<AirCase>& i) { return std::string(levelName(i.param.level)); });

// Reflections only on the rain's wet road, the mirage and the sand only in the desert.
TEST_P(RoadAir, OnlyWhereTheLocationAsksForIt) {
    const AirCase& c = GetParam();
    LocationScene s(c.level, GfxQuality::LOW);
    EXPECT_EQ(s.tw.world.findComponent<WetRoadShine>() != nullptr, c.shine);
    EXPECT_EQ(s.tw.world.findComponent<HeatHaze>() != nullptr, c.haze);
    EXPECT_EQ(s.tw.world.find("dust_grains") != nullptr, c.haze);
}

GameObject* driveableCamera(LocationScene& s) {
    GameObject* cam = s.tw.world.find("Main Camera");
    if (cam)
        if (auto* follow = cam->getComponent<CameraShakerMover>()) follow->setEnabled(false);  // the test moves it
    return cam;
}

bool anyRedStreak(const WetRoadShine& shine) {
    const Mesh& m = *shine.mesh();
    for (int i = 0; i < shine.streakCount(); ++i) {
        const Color& c = m.colors[size_t(i) * WetRoadShine::kStreakCorners + 1];
        if (c.r > 0.5f && c.g < 0.2f) return true;
    }
    return false;
}

// The street lamps are mirrored on the road, and the streaks slide as the camera moves past lamps
// that stand still: they are where the viewer sees the reflections, not painted on the road.
TEST(WetRoadShine, StreetLampsMirroredWhereTheCameraSeesThem) {
    LocationScene s(Level::RAINY, GfxQuality::LOW);
    auto* shine = s.tw.world.findComponent<WetRoadShine>();
    GameObject* cam = driveableCamera(s);
    ASSERT_TRUE(shine && cam);
    s.tw.frames(2);
    ASSERT_GT(shine->streakCount(), 4);
    const Mesh& m = *shine->mesh();
    const Vec3 eye = cam->transform().position();
    for (int i = 0; i < shine->streakCount(); ++i) {
        const size_t b = size_t(i) * WetRoadShine::kStreakCorners;
        const Vec3 nearEnd = (m.positions[b] + m.positions[b + 1]) * 0.5f;
        const Vec3 farEnd = (m.positions[b + 4] + m.positions[b + 5]) * 0.5f;
        EXPECT_NEAR(nearEnd.y, WetRoadShine::kRoadY, 1e-4f);
        EXPECT_GT(farEnd.z, eye.z);  // ahead of the camera
        // each streak runs towards the viewer from its far end
        EXPECT_LT(glm::length(Vec2(nearEnd.x - eye.x, nearEnd.z - eye.z)), glm::length(Vec2(farEnd.x - eye.x, farEnd.z - eye.z)));
    }
    const Vec3 before = m.positions[0];
    cam->transform().setPosition(eye + Vec3(12, 0, 3));  // the lamps stay, the camera moves a little
    s.tw.frames(1);
    EXPECT_GT(glm::length(shine->mesh()->positions[0] - before), 1.0f);
    EXPECT_FALSE(anyRedStreak(*shine));  // at low quality the traffic shows no lamps to mirror
}

// A car's tail lamps are mirrored while they are lit, and not once they are off.
TEST(WetRoadShine, TrafficTailLampsMirroredWhileLit) {
    LocationScene s(Level::RAINY, GfxQuality::HIGH);
    GameObject* cam = driveableCamera(s);
    auto* shine = s.tw.world.findComponent<WetRoadShine>();
    auto* spawner = s.tw.world.findComponent<RandomCarSpawner>();
    ASSERT_TRUE(cam && shine && spawner);
    s.tw.frames(1);
    ASSERT_FALSE(spawner->getPool().empty());
    TrafficMover* car = spawner->getPool().front();
    const Vec3 eye = cam->transform().position();
    car->transform().setPosition({10, 0, eye.z + 90});
    car->turnOnBackFlares(true);
    s.tw.frames(1);
    EXPECT_TRUE(anyRedStreak(*shine));
    car->turnOnBackFlares(false);
    s.tw.frames(1);
    EXPECT_FALSE(anyRedStreak(*shine));
}

// The mirage stays the same distance ahead as the camera drives on, lies on the road, and
// shimmers: from one moment to the next its strength changes.
TEST(HeatHaze, MirageKeepsAheadAndShimmers) {
    LocationScene s(Level::DESERT, GfxQuality::LOW);
    auto* haze = s.tw.world.findComponent<HeatHaze>();
    GameObject* cam = driveableCamera(s);
    ASSERT_TRUE(haze && cam);
    Vec3 eye = cam->transform().position();
    eye.z += 700;
    cam->transform().setPosition(eye);
    s.tw.frames(1);
    EXPECT_NEAR(haze->transform().position().z, eye.z, 1e-3f);
    const Mesh& m = *haze->mesh();
    float strongest = 0;
    for (size_t v = 0; v < m.positions.size(); ++v) {
        EXPECT_NEAR(m.positions[v].y, HeatHaze::kRoadY, 1e-4f);
        EXPECT_GE(m.positions[v].z, HeatHaze::kRowDistance[0] - 1e-3f);
        EXPECT_GE(m.colors[v].a, 0.0f);
        EXPECT_LE(m.colors[v].a, 1.0f);
        strongest = std::max(strongest, m.colors[v].a);
    }
    EXPECT_GT(strongest, 0.5f);  // it shows
    const Color first = m.colors[size_t(HeatHaze::kColumns) * 2 + 4];
    s.tw.frames(15);
    EXPECT_GT(std::abs(haze->mesh()->colors[size_t(HeatHaze::kColumns) * 2 + 4].a - first.a), 1e-3f);
    // the blowing sand comes along with it and is thrown from the start
    GameObject* grains = s.tw.world.find("dust_grains");
    ASSERT_NE(grains, nullptr);
    EXPECT_GT(grains->getComponent<ParticleSystem>()->particles().size(), 20u);
}

}  // namespace
}  // namespace cc::test
