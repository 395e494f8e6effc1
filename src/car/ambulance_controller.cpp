/*
 * Swaps two siren lamps back and forth from a coroutine that loops while the siren flag is set,
 * taking their ground glows along under night materials. The flag has to be set through setSirenOn
 * before runSiren, because a routine that finds it clear ends without lighting anything. Switching
 * off hides the lamps at once, while the routine notices at its next wake-up and then clears its
 * running mark. The light-bar bodies are hidden and shown around a blink independently of the
 * flag.
 */
#include "car/ambulance_controller.h"

#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
bool glowsFollow() { return GameStateManager::nightMaterials(); }
}  // namespace

void AmbulanceController::start() {
    if (isPolice && !GameStateManager::nightLevel()) {
        show(left_siren_light, false);
        show(right_siren_light, false);
        show(left_siren_light_alt, false);
    }
}

void AmbulanceController::loadSirenMaterials(int carMaterialNo) {
    MaterialPtr m = world().resources().material("carMat/car25/car25_siren_" + std::to_string(carMaterialNo));
    if (!m) return;
    for (GameObject* o : {left_siren_obj, left_siren_obj_alt, right_siren_obj}) {
        auto* r = o ? o->getComponent<MeshRenderer>() : nullptr;
        if (!r) continue;
        // Slot 0 alone is replaced, so further materials on the same renderer survive a change of
        // livery.
        if (r->materials.empty()) r->materials.push_back(m);
        else r->materials[0] = m;
    }
}

void AmbulanceController::setSirenOn(bool on) {
    sirenOn = on;
    // The old lamp and glow are hidden before the pointers move, since afterwards nothing here
    // could reach them and they would stay lit. Without leftSiren2 the ordinary lamp stays in use.
    if (isPolice && GameStateManager::drivesPoliceCar() && GameStateManager::carMaterialNo == 3 && leftSiren2) {
        show(leftSiren, false);
        show(left_siren_ground, false);
        leftSiren = leftSiren2;
        if (left_siren_ground_alt) left_siren_ground = left_siren_ground_alt;
    }
    if (!on) {
        show(leftSiren, false);
        show(rightSiren, false);
        if (glowsFollow()) {
            show(left_siren_ground, false);
            show(right_siren_ground, false);
        }
    }
}

void AmbulanceController::showLeft(bool on) {
    show(leftSiren, on);
    if (glowsFollow()) show(left_siren_ground, on);
}

void AmbulanceController::showRight(bool on) {
    show(rightSiren, on);
    if (glowsFollow()) show(right_siren_ground, on);
}

void AmbulanceController::runSiren() {
    // A second routine would toggle the same isLeftOn and break the rhythm. If the siren goes off
    // and on again within one half-second wait, the old loop simply carries on.
    if (isRunning) return;
    startRoutine(sirenRoutine());
}

Routine AmbulanceController::sirenRoutine() {
    isRunning = true;
    while (sirenOn) {
        // isLeftOn starts false, so the first pass lights the left lamp and darkens the right;
        // half a second later they swap, giving a full cycle of one second.
        isLeftOn = !isLeftOn;
        showLeft(isLeftOn);
        showRight(!isLeftOn);
        co_await waitSeconds(0.5);
    }
    isRunning = false;
}

void AmbulanceController::blinkStarted() {
    for (GameObject* o : {left_siren_obj, left_siren_obj_alt, right_siren_obj}) show(o, false);
}

void AmbulanceController::blinkFinished() {
    for (GameObject* o : {left_siren_obj, left_siren_obj_alt, right_siren_obj}) show(o, true);
}

}  // namespace cc
