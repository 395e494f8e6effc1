// The title page's car on the real menu scene: the player's stored car, dressed as chosen in the
// garage, cruising in the camera's view along the endless menu road.

#include <gtest/gtest.h>

#include <cmath>

#include "core/object_lookup.h"
#include "garage/car_palette.h"
#include "garage/menu_car_loader.h"
#include "garage/menu_wheel_mover.h"
#include "menus/game_launch.h"
#include "menus/menu_road_mover.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

using test::GameLaunch;

// Builds the menu scene around a known car and keeps raw pointers into it. They are good only
// while that scene stays loaded, so a test must not change scenes, and a lookup that finds nothing
// leaves null, which is why each test asserts the ones it uses first.
struct TitlePage {
    // A launch into the title page after the garage stored car 9 in blue on wheel 21 with vinyl 4.
    explicit TitlePage(const std::string& dir) : game(dir, "start") {
        // The choices are saved once the launch is up but before the menu scene is loaded, so that
        // the car built with the scene can take them up.
        SaveGameManager::saveLastSelectedCarID(9);
        SaveGameManager::saveCurColorNoForCar(9, 1);
        SaveGameManager::saveCurWheelNoForCar(9, 21);
        SaveGameManager::saveCurVinylNoForCar(9, 4);
        game.world.scenes().loadScene("menu");
        game.frames(2);
        loader = game.world.findComponent<MenuCarLoader>();
        driver = game.world.findComponent<MenuWheelMover>();
        road = game.world.findComponent<MenuRoadMover>();
        camera = game.world.findWithTag("MainCamera");
    }
    // Measured along z only and signed: positive while the car is ahead of the camera. Sideways
    // and height offsets do not count here; angleOffView covers those.
    float gap() const { return loader->carBody->transform().position().z - camera->transform().position().z; }
    // The angle in degrees between the camera's view direction and the direction to the car.
    float angleOffView() const {
        const Vec3 to = glm::normalize(loader->carBody->transform().position() - camera->transform().position());
        const Vec3 view = camera->transform().forward();
        // Rounding can push the dot product slightly past 1, where acos gives NaN and every
        // comparison with the angle would fail, hence the clamp. A product of 0.5 gives 60
        // degrees.
        return glm::degrees(std::acos(std::clamp(glm::dot(to, view), -1.0f, 1.0f)));
    }
    GameLaunch game;
    MenuCarLoader* loader = nullptr;
    MenuWheelMover* driver = nullptr;
    MenuRoadMover* road = nullptr;
    GameObject* camera = nullptr;
};

TEST(TitlePageCar, IsTheStoredCarInItsPaintWheelsAndVinyl) {
    test::TempDir dir;
    TitlePage t(dir.path);
    ASSERT_TRUE(t.loader && t.driver && t.road && t.camera);
    // Stored car ids count from 1 and selectedCarNo from 0, so the saved 9 appears as 8. The wheel
    // and vinyl numbers are not shifted: 21 and 4 turn up unchanged in the resource paths below.
    ASSERT_EQ(t.loader->selectedCarNo, 8);
    ASSERT_NE(t.loader->ourCar, nullptr);
    EXPECT_EQ(t.loader->carBody->getComponent<MeshRenderer>()->materials[0]->color, CarPalette::color(1));
    EXPECT_EQ(findNamed(*t.loader->ourCar, "wheel_RL")->getComponent<MeshRenderer>()->mesh,
              t.game.world.resources().mesh("wheels/low/wheel21_low"));
    GameObject* decal = findNamed(*t.loader->ourCar, "decalSide");
    // The decal object could be present but hidden, so finding it is not enough; it and its
    // parents must be active too.
    ASSERT_TRUE(decal && decal->activeInHierarchy());
    EXPECT_EQ(decal->getComponent<MeshRenderer>()->materials[0]->mainTexture,
              t.game.world.resources().texture("decals/low/decal4"));
    EXPECT_EQ(t.game.world.findWithTag("body"), t.loader->carBody) << "the only car on the page";
}

TEST(TitlePageCar, CruisesInViewKeepingItsDistanceWithTheBrakeLightsLitOnlyWhenAhead) {
    test::TempDir dir;
    TitlePage t(dir.path);
    ASSERT_TRUE(t.loader && t.driver && t.camera);
    const float fov = t.camera->getComponent<Camera>()->fieldOfView;
    // Kept for an exact comparison at the end: spinning may change only the rotation, so even a
    // small drift of the position over the run would show.
    const Vec3 wheelAt = findNamed(*t.loader->ourCar, "wheel_FL")->transform().localPosition();
    const float startZ = t.camera->transform().position().z;
    // The extremes start the wrong way round so that the first frame sets both.
    float nearest = 1e9f, farthest = -1e9f;
    for (int i = 0; i < 60 * 12; ++i) {
        t.game.frames(1);
        nearest = std::min(nearest, t.gap());
        farthest = std::max(farthest, t.gap());
        // The field of view spans the whole opening angle, so the car stays in view only while it
        // is less than half of that off the view direction.
        ASSERT_LT(t.angleOffView(), fov / 2) << "frame " << i;
        ASSERT_GE(t.driver->carSpeed, MenuWheelMover::MIN_SPEED);
        ASSERT_LE(t.driver->carSpeed, MenuWheelMover::MAX_SPEED);
        // (a frame's move may cross a bound before the lights are next decided)
        if (t.gap() > t.driver->farGap + 0.5f) {
            ASSERT_TRUE(t.driver->stopsOn) << "frame " << i;
        }
        if (t.gap() < t.driver->nearGap - 0.5f) {
            ASSERT_FALSE(t.driver->stopsOn) << "frame " << i;
        }
    }
    // The gap may swing past either bound, but by less than 6 units over the whole run.
    EXPECT_GT(nearest, t.driver->nearGap - 6);
    EXPECT_LT(farthest, t.driver->farGap + 6);
    EXPECT_GT(t.camera->transform().position().z, startZ + 50) << "the camera travels with the car";
    EXPECT_EQ(findNamed(*t.loader->ourCar, "wheel_FL")->transform().localPosition(), wheelAt) << "wheels turn in place";
}

TEST(TitlePageCar, TheWorldMovesBackTogetherAfterALongDrive) {
    test::TempDir dir;
    TitlePage t(dir.path);
    ASSERT_TRUE(t.loader && t.road && t.camera);
    // The threshold is put 5 units ahead of the camera's present position, so the move back falls
    // within the 90 frames of the loop.
    t.road->rebaseDistance = t.camera->transform().position().z + 5;  // a long drive, in a second
    float lowestCamera = 1e9f;
    for (int i = 0; i < 90; ++i) {
        const float before = t.gap();
        t.game.frames(1);
        // The camera drives on after the move back, so its lowest z is recorded frame by frame
        // instead of being read once at the end.
        lowestCamera = std::min(lowestCamera, t.camera->transform().position().z);
        // Car and camera have to be moved by the same amount in the same frame. If one moved
        // alone, the gap would jump by the whole distance of the move.
        ASSERT_NEAR(t.gap(), before, 0.5f) << "frame " << i;
    }
    EXPECT_LT(lowestCamera, 10.0f);
    GameObject* road = t.game.world.find("MenuRoad");
    ASSERT_NE(road, nullptr);
    EXPECT_FLOAT_EQ(road->transform().position().z, t.camera->transform().position().z);
}

}  // namespace
}  // namespace cc
