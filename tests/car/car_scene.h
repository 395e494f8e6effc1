#pragma once
// A small race scene for the car's tests: a camera with its shaker, and the player's car — a root
// "car" with the body (tag "body", CarMover, collision detector, crash mover, box volume), brake
// lights, wheels and dummies — built from plain objects with the names the code looks up.

#include "assembly/process_state.h"
#include "car/camera_shaker_mover.h"
#include "car/car_collision_detector.h"
#include "car/car_crashed_mover.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/collider.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace cc::test {

inline void resetRaceStatics() {
    ProcessState::reset();
    GameStateManager::controllerMode = ControllerMode::DIGITAL;  // no tilt, no touch zones
}

struct CarScene {
    TestWorld tw;
    World& w = tw.world;
    GameObject* cameraObj = nullptr;
    CameraShakerMover* camera = nullptr;
    GameObject* carRoot = nullptr;
    GameObject* body = nullptr;
    CarMover* car = nullptr;
    CarCollisionDetector* detector = nullptr;
    CarCrashedMover* crashed = nullptr;
    Collider* box = nullptr;
    GameObject* stopLeft = nullptr;
    GameObject* stopRight = nullptr;

    explicit CarScene(bool started = true) {
        resetRaceStatics();
        {
            World::ConstructionScope scope(w);
            cameraObj = w.createObject("Main Camera");
            cameraObj->setTag("MainCamera");
            cameraObj->transform().setPosition({0, 30, -80});
            camera = cameraObj->addComponent<CameraShakerMover>();

            carRoot = w.createObject("car");
            GameObject* fullBody = w.createObject("full_body", &carRoot->transform());
            fullBody->setTag("full_body");
            body = w.createObject("body", &fullBody->transform());
            body->setTag("body");
            body->addComponent<MeshRenderer>();
            stopLeft = w.createObject("stop_left", &body->transform());
            stopLeft->addComponent<MeshRenderer>();
            stopRight = w.createObject("stop_right", &body->transform());
            stopRight->addComponent<MeshRenderer>();
            for (const char* part : {"door", "roof"}) w.createObject(part, &body->transform())->addComponent<MeshRenderer>();
            car = body->addComponent<CarMover>();
            box = body->addComponent<Collider>(Vec3(0, 2, 4), Vec3(12.4f, 4, 30));
            crashed = body->addComponent<CarCrashedMover>();
            crashed->setEnabled(false);
            detector = body->addComponent<CarCollisionDetector>();
        }
        GameStateManager::carState = CarState::GOING;
        if (started) tw.frames(1);
    }

    void running() { GameStateManager::gameState = GameState::RUNNING; }
    void place(float x, float z) { body->transform().setPosition({x, 0, z}); }
};

}  // namespace cc::test
