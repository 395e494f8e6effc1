/*
 * Runs the shown car's headlights as timed routines started on the garage screen, which also holds
 * the state they share, curCar and shouldRotateFars. After an arrival one routine waits and shows
 * the flare objects, while another waits and then starts a turning routine for each pop-up cover.
 * The player can change cars during these waits, so the routines test the shared state again
 * before they act.
 */
#include "garage/car_select_car_lights.h"

#include <cmath>

#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/world.h"

namespace cc {

GameObject* CarSelectCarLights::carChild(int carNo, const char* name) const {
    // A number outside the list, or an empty entry, gives null, and the callers skip what they
    // can't find.
    if (carNo < 0 || size_t(carNo) >= o_.cars.size() || !o_.cars[size_t(carNo)]) return nullptr;
    return findNamed(*o_.cars[size_t(carNo)], name);
}

void CarSelectCarLights::showOrHideLensFlare(int carNo) {
    if (GameStateManager::gfxQuality != GfxQuality::HIGH) return;
    o_.startRoutine(showOrHideLensFlareRoutine(carNo));
}

Routine CarSelectCarLights::showOrHideLensFlareRoutine(int carNo) {
    co_await waitSeconds(FLARE_DELAY);
    // Without this test the flares of a car that the player has already left would come on.
    if (o_.curCar != carNo) co_return;
    for (const char* n : {"far_left", "far_right"})
        if (GameObject* f = carChild(carNo, n)) f->setActive(true);
}

void CarSelectCarLights::leaveCar(int carNo) {
    for (const char* n : {"far_left", "far_right"})
        if (GameObject* f = carChild(carNo, n)) f->setActive(false);
    if (carNo >= 0 && size_t(carNo) < o_.carProperties.size() && o_.carProperties[size_t(carNo)])
        o_.carProperties[size_t(carNo)]->enableFarLens(false);
    // The pop-up routines test this flag on every frame, so clearing it stops them wherever they
    // are.
    o_.shouldRotateFars = false;
}

void CarSelectCarLights::openFarsIfAvailable() {
    GameObject* left = carChild(o_.curCar, "openable_left_far");
    GameObject* right = carChild(o_.curCar, "openable_right_far");
    CarProperties* car = o_.current();
    if (!left || !right || !car) {
        o_.shouldRotateFars = false;
        return;
    }
    // An all-zero rotation means not yet remembered (the covers may stand open from the last visit).
    const Quat& remembered = car->getInitialFarRotationLeft();
    // A real rotation has length 1 and is never all zero, so the marker can't be mistaken for one.
    // Testing the left cover is enough, since both are remembered together. Going back to the
    // closed pose matters because the turn is added to the pose the cover starts from.
    if (remembered.w != 0 || remembered.x != 0 || remembered.y != 0 || remembered.z != 0) {
        left->transform().setLocalRotation(car->getInitialFarRotationLeft());
        right->transform().setLocalRotation(car->getInitialFarRotationRight());
    } else {
        car->setInitialFarRotationLeft(left->transform().localRotation());
        car->setInitialFarRotationRight(right->transform().localRotation());
    }
    // Set before the routine starts, because waitAndOpenFars gives up when it finds the flag
    // cleared.
    o_.shouldRotateFars = true;
    o_.startRoutine(waitAndOpenFars(left, right));
}

Routine CarSelectCarLights::waitAndOpenFars(GameObject* openableLeft, GameObject* openableRight) {
    float waited = 0;
    const int carNo = o_.curCar;
    // The wait is counted frame by frame instead of in one piece, so leaving the car ends it on
    // the next frame.
    while (waited < FARS_DELAY) {
        if (!o_.shouldRotateFars || o_.curCar != carNo) co_return;
        waited += o_.time().deltaTime;
        co_await nextFrame();
    }
    if (!o_.shouldRotateFars) co_return;
    o_.startRoutine(rotateFarV2(carNo, openableLeft));
    o_.startRoutine(rotateFarV2(carNo, openableRight));
}

Routine CarSelectCarLights::rotateFarV2(int carNo, GameObject* far) {
    if (!o_.shouldRotateFars || !far) co_return;
    Transform& t = far->transform();
    // Each frame sets the angle from this fixed start, so rounding does not add up over the turn.
    // An angle of 70 takes 2 seconds at 35 degrees a second, and the min holds the last step at
    // 70.
    const Vec3 start = t.localEulerAngles();
    float turned = 0;
    const CarProperties* car = o_.current();
    const float angle = car ? car->getOpenableFarAngle() : 0;
    while (turned < angle) {
        if (!o_.shouldRotateFars || o_.curCar != carNo) co_return;
        turned += FARS_SPEED * o_.time().deltaTime;
        t.setLocalEulerAngles({start.x, start.y, start.z + std::min(turned, angle)});
        co_await nextFrame();
    }
    // The final pose is rounded to whole degrees: an angle of 62.4 ends at 62.
    t.setLocalEulerAngles({start.x, start.y, start.z + std::nearbyint(angle)});
    // Both covers get here and make the same call; the second one only repeats the state.
    if (CarProperties* c = o_.current()) c->enableFarLens(true);
}

}  // namespace cc
