#include "race/hud_manager.h"

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"

namespace cc {

void HUDManager::start() {
    World& w = world();
    analogSteerPanel = w.find("analogSteerPanel");
    button_brakeForAutoAccAnalog = w.find("button_brakeForAutoAccAnalog");
    digitalSteerPanel = w.find("digitalSteerPanel");
    digitalGasBrakePanel = w.find("digitalGasBrakePanel");
    digitalSteerAutoAccPanel = w.find("digitalSteerAutoAccPanel");
    button_brakeForAutoAccDigital = w.find("button_brakeForAutoAccDigital");
    wheelSteerPanel = w.find("wheelSteerPanel");
    comboPanel = w.find("Panel_Combo");
    car();
}

CarMover* HUDManager::car() {
    if (!carMover)
        if (GameObject* body = world().findWithTag("body")) carMover = body->getComponent<CarMover>();
    return carMover;
}

void HUDManager::gasPressed(bool p) {
    if (CarMover* c = car()) c->setGasPressed(p);
}

void HUDManager::brakePressed(bool p) {
    if (CarMover* c = car()) c->setBrakePressed(p);
    if (p && GameStateManager::gameState == GameState::RUNNING) GameStateManager::timesBrakePressed += 1;
}

void HUDManager::leftPressed(bool p) {
    if (CarMover* c = car()) c->setLeftPressed(p);
}

void HUDManager::rightPressed(bool p) {
    if (CarMover* c = car()) c->setRightPressed(p);
}

void HUDManager::selektorPressed(bool p) {
    if (CarMover* c = car()) c->turnSelektorOn(p);
}

void HUDManager::SwitchSteeringPanelTo(ControllerMode steering, AccelerationMode acceleration) {
    GameObject* panels[7] = {analogSteerPanel,         button_brakeForAutoAccAnalog, digitalSteerPanel,
                             digitalGasBrakePanel,     digitalSteerAutoAccPanel,     button_brakeForAutoAccDigital,
                             wheelSteerPanel};
    GameObject* shown[2] = {nullptr, nullptr};
    const bool autoAcc = acceleration == AccelerationMode::AUTO;
    switch (steering) {
        case ControllerMode::ANALOG:
            shown[0] = autoAcc ? button_brakeForAutoAccAnalog : analogSteerPanel;
            break;
        case ControllerMode::DIGITAL:
            shown[0] = autoAcc ? digitalSteerAutoAccPanel : digitalSteerPanel;
            shown[1] = autoAcc ? button_brakeForAutoAccDigital : digitalGasBrakePanel;
            break;
        case ControllerMode::WHEEL:
            shown[0] = wheelSteerPanel;
            shown[1] = autoAcc ? button_brakeForAutoAccDigital : digitalGasBrakePanel;
            break;
    }
    for (GameObject* p : panels)
        if (p) p->setActive(p == shown[0] || p == shown[1]);
    brakePressed(false);
    if (!autoAcc) gasPressed(false);
    GameStateManager::controllerMode = steering;
    GameStateManager::accelerationMode = acceleration;
}

float HUDManager::decideSpriteComboBackgroundWidth() const {
    if (curOverTakeCombos >= 100) return 220;
    if (curOverTakeCombos >= 10) return 200;
    return 180;
}

void HUDManager::sendComboPanelOut() {
    comboIndicatorActive = false;
    if (comboPanel) {
        const Vec3 p = comboPanel->transform().localPosition();
        comboPanel->transform().setLocalPosition({-600, p.y, p.z});
    }
}

void HUDManager::breakCombo() {
    if (!comboIndicatorActive || !comboPanel || comboPanel->transform().localPosition().x <= -0.01f) return;
    comboTimer = 0;
    curOverTakeCombos = 0;
    spriteComboBackgroundWidth = decideSpriteComboBackgroundWidth();
    sendComboPanelOut();
}

void HUDManager::reduceHealth(float, float, float health) { suspectHealth = health; }
void HUDManager::increaseNeutralizedSuspects() { neutralizedSuspects += 1; }
void HUDManager::deactivateSuspectHealthPanel() { suspectHealthPanelActive = false; }
void HUDManager::activateSuspectHealthPanel() { suspectHealthPanelActive = true; }
void HUDManager::switchAISprite() {}
void HUDManager::resetHealthSlider() { suspectHealth = 100; }

}  // namespace cc
