// The player's car in a menu scene (MenuCarLoader, MenuWheelMover) and the garage's orbit camera.

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "garage/menu_car_loader.h"
#include "garage/menu_wheel_mover.h"
#include "garage/rts_cam.h"
#include "persistence/save_data_fixture.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

// Content is registered once per test, but the car is loaded only in build(). Tests therefore
// write the save data they need first and call build() afterwards.
class MenuCarTest : public test::SaveDataTest {
protected:
    MenuCarTest() { registerGameContent(w.world); }
    // A menu scene: the camera, and the car loader and mover on one object.
    MenuCarLoader& build() {
        // The scope closes when build() returns, after both components are attached. The loader
        // has then already picked and built its car: some tests read carBody straight away,
        // without running a frame.
        World::ConstructionScope scope(w.world);
        GameObject* cam = w.world.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<Camera>();
        camera = cam;
        GameObject* menu = w.world.createObject("MenuCar");
        loader = menu->addComponent<MenuCarLoader>();
        mover = menu->addComponent<MenuWheelMover>();
        return *loader;
    }
    test::TestWorld w;
    GameObject* camera = nullptr;
    MenuCarLoader* loader = nullptr;
    MenuWheelMover* mover = nullptr;
};

TEST_F(MenuCarTest, WithNoCarEverChosenTheMenuShowsCarOneInDaylight) {
    build();
    w.frames(1);
    // selectedCarNo counts from 0 while stored ids count from 1: with nothing stored it is 0,
    // which is car one, and id 20 gives 19.
    EXPECT_EQ(loader->selectedCarNo, 0);
    ASSERT_NE(loader->ourCar, nullptr);
    EXPECT_NEAR(loader->ourCar->transform().position().z, 120, 0.5f);  // one frame of driving
    ASSERT_NE(loader->carBody, nullptr);
    // The lookup also finds inactive children, so a hidden light or decal can be checked; a null
    // result would crash here.
    EXPECT_FALSE(findNamed(*loader->ourCar, "light_ground")->activeSelf());
    EXPECT_FALSE(findNamed(*loader->ourCar, "decalSide")->activeSelf());  // vinyl 0
}

TEST_F(MenuCarTest, TheStoredCarIsPaintedAndTheCustomColourWithoutASpectrumIsWhite) {
    SaveGameManager::saveLastSelectedCarID(20);
    SaveGameManager::saveCurColorNoForCar(20, 1);
    build();
    EXPECT_EQ(loader->selectedCarNo, 19);
    const auto* r = loader->carBody->getComponent<MeshRenderer>();
    EXPECT_EQ(r->materials[0]->color, Color(0.106f, 0.267f, 0.643f, 1));
    // Nothing in this scene supplies a spectrum, so any thumb position has to fall back to white.
    EXPECT_EQ(loader->getColor({0, 0, 0}), Color::white());
}

TEST_F(MenuCarTest, ThePoliceCarWearsItsLivery) {
    SaveGameManager::saveLastSelectedCarID(GameStateManager::POLICE_ID);
    SaveGameManager::saveCurColorNoForCar(GameStateManager::POLICE_ID, 3);
    build();
    // The stored colour number selects a whole body material here, not a tint: 3 leads to the
    // material whose name ends in _3.
    EXPECT_EQ(loader->carMaterialNo, 3);
    EXPECT_EQ(loader->carBody->getComponent<MeshRenderer>()->materials[0]->name, "car25_body_d_3");
}

TEST_F(MenuCarTest, TheMenuCarSpeedStaysWithinSixToElevenAndBrakesWhenFarAhead) {
    build();
    w.frames(1);
    // Both start outside the expected range on the far side, so the first sample replaces them and
    // the checks rest on real speeds.
    float lo = 100, hi = 0;
    // 1800 frames, half a minute at 60 frames a second, long enough for the speed to wander
    // through its range.
    for (int i = 0; i < 60 * 30; ++i) {
        w.frames(1);
        lo = std::min(lo, mover->carSpeed);
        hi = std::max(hi, mover->carSpeed);
    }
    EXPECT_GE(lo, 6);
    EXPECT_LE(hi, 11);
    // The camera stays behind at z = 0, the car is 120+ ahead: it is well within 665, so it speeds up
    // with the brake lights off; once placed 800 ahead it brakes with them lit.
    EXPECT_FALSE(mover->stopsOn);
    // The order of the three placements matters. 800 is beyond 750 and switches the lights on, 700
    // lies in the band that keeps the last state, and 600 is under 665 and switches them off.
    // Coming to 700 from below would leave them off.
    loader->ourCar->transform().setPosition({-12, 0, 800});
    w.frames(2);
    EXPECT_TRUE(mover->stopsOn);
    EXPECT_TRUE(findNamed(*loader->ourCar, "stop_left")->activeSelf());
    loader->ourCar->transform().setPosition({-12, 0, 700});
    w.frames(2);
    EXPECT_TRUE(mover->stopsOn);  // between 665 and 750 nothing changes
    loader->ourCar->transform().setPosition({-12, 0, 600});
    w.frames(2);
    EXPECT_FALSE(mover->stopsOn);
}

TEST(RTSCam, DragsCountOnlyInsideTheCentralArea) {
    struct Case {
        float x, y;
        bool counts;
    };
    // On 1280 x 720 the area runs from 15% to 85% of the width (192 to 1088) and from 20% to 75%
    // of the height (144 to 540). The edges themselves count, and one pixel beyond them does not.
    for (Case c : {Case{640, 360, true}, Case{192, 144, true}, Case{1088, 540, true}, Case{191, 360, false},
                   Case{1089, 360, false}, Case{640, 143, false}, Case{640, 541, false}})
        EXPECT_EQ(RTSCam::inDragArea(c.x, c.y, 1280, 720), c.counts) << c.x << "," << c.y;
}

TEST(RTSCam, TurnsSlowlyUntilDraggedAndNeverPitchesPastItsLimits) {
    test::TestWorld w;
    GameObject* pivot = w.world.createObject("pivot");
    // The orbit turns the parent and the zoom moves the camera along its own local offset, so the
    // test reads angles from pivot and distance from cam.
    GameObject* cam = w.world.createObject("cam", &pivot->transform());
    cam->transform().setLocalPosition({0, 0, -50});
    auto* orbit = cam->addComponent<RTSCam>();
    w.frames(60);
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 4, 0.2f);  // 4 degrees a second
    // The touch goes down in frame f, moves 30 pixels a frame through f + 20 and lifts in f + 21
    // where the last move ended, at y = 360 - 600 = -240, so the release adds no jump.
    const int64_t f = w.world.time().frameCount + 1;
    w.host.scheduleInput(f, [](InputState& in) { in.touchDown(0, {640, 360}); });
    for (int i = 1; i <= 20; ++i)
        w.host.scheduleInput(f + i, [i](InputState& in) { in.touchMove(0, {640, 360 - 30.0f * float(i)}); });
    w.host.scheduleInput(f + 21, [](InputState& in) { in.touchUp(0, {640, -240}); });
    // The drag takes the first 22 frames; the rest give the swing time to fade before the speed is
    // checked.
    w.frames(200);
    EXPECT_TRUE(orbit->dragged);
    const float pitch = pivot->transform().localEulerAngles().x;
    // Euler angles may come back in 0 to 360, so a pitch of -10 can read as 350; values above 180
    // are folded back before comparing with the upper limit of 70.
    EXPECT_NEAR(pitch > 180 ? pitch - 360 : pitch, 70, 0.01f);
    EXPECT_LT(std::abs(orbit->orbitSpeedX), 5.0f);  // the swing has died away
    // Three scroll steps bring the camera from 50 to 38 units from the pivot.
    w.host.scheduleInput(w.world.time().frameCount + 1, [](InputState& in) { in.scrollSteps = 3; });
    w.frames(2);
    EXPECT_NEAR(glm::length(cam->transform().localPosition()), 38, 0.01f);
}

}  // namespace
}  // namespace cc
