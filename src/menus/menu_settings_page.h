#pragma once
// The settings page of the main menu: steering, acceleration, graphics quality (through its two
// yes/no dialogs), left-hand traffic and the tilt calibration. The settings live in
// GameStateManager while the page is open; leaving the page stores them (graphics quality is
// stored at once), and the frame-rate label. The volume sliders are the page's OptionsSliderManager.

#include <string>

#include "platform/engine/routine.h"

namespace cc {

class MainMenuOSDManager;
class UiLabel;

class MenuSettingsPage {
public:
    static constexpr int kCountdownSeconds = 3;  // "3", "2", "1", then the reading

    explicit MenuSettingsPage(MainMenuOSDManager& menu) : menu_(menu) {}

    void bindHandlers();
    // The stored settings into GameStateManager and the page's labels (when the menu starts).
    void load();
    // Volumes, steering, acceleration and left-hand traffic into storage (leaving the page).
    void store();
    // The steering, acceleration and graphics labels for the current settings.
    void refreshLabels();
    void update();

    void steeringTypePressed();
    void accelerationTypePressed();
    void gfxQualityPressed();
    void androidPerformanceEvetPressed();
    void androidPerformanceHayirPressed();
    void androidGfxToLowEvetPressed();
    void androidGfxToLowHayirPressed();
    void LeftHandTrafficActivated(bool on);
    void calibratePressed();
    void calibrationResetPressed();
    bool calibrating() const { return countdown_ > 0; }

private:
    void setLabel(int obj, const std::string& text);
    void showCalibration();

    MainMenuOSDManager& menu_;
    int countdown_ = 0;          // seconds of the calibration countdown still to show; 0 = none
    double nextTick_ = 0;        // real time of the next countdown step
};

}  // namespace cc
