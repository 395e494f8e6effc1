#pragma once
// The scene-object names of the garage's customisation tabs, shared by CarSelectCustomisation
// (which finds them when the garage starts) and the tab panels' builder (which creates them).
// The colour, wheel and vinyl buttons are "color" + N, "wheel" + N and "decal" + N, each with a
// padlock child "Button_Lock" where it can be locked.

#include <cstddef>

namespace cc {

enum class CustomObj : int {
    selector,
    wheel_selector,
    vinyl_selector,
    wheelScrollPanel,
    vinylScrollPanel,
    multiColorButton,
    multiColorPanel,
    multiColorThumb,
    colorSpectrum,
    colorApplyCancelButtons,
    applyColorCostLabel,
    wheelApplyCancelButtons,
    applyWheelCostLabel,
    vinylApplyCancelButtons,
    applyVinylCostLabel,
    speedSlider,
    handlingSlider,
    brakingSlider,
    value_curSpeed,
    value_curHandling,
    value_curBraking,
    sprite_max_speed_indicator,
    sprite_max_handling_indicator,
    sprite_max_braking_indicator,
    panel_upgrade_speed,
    panel_upgrade_handling,
    panel_upgrade_braking,
    panel_speed_maxed_out,
    panel_handling_maxed_out,
    panel_braking_maxed_out,
    value_speed_upgrade_cost,
    value_handling_upgrade_cost,
    value_braking_upgrade_cost,
    CarSelectUnlockColorManager,
    CarSelectUnlockWheelManager,
    CarSelectUnlockVinylManager,
    Count
};

inline constexpr const char* kCustomObjectNames[] = {
    "selector", "wheel_selector", "vinyl_selector", "wheelScrollPanel", "vinylScrollPanel", "multiColorButton",
    "multiColorPanel", "multiColorThumb", "colorSpectrum", "colorApplyCancelButtons", "applyColorCostLabel",
    "wheelApplyCancelButtons", "applyWheelCostLabel", "vinylApplyCancelButtons", "applyVinylCostLabel", "speedSlider",
    "handlingSlider", "brakingSlider", "value_curSpeed", "value_curHandling", "value_curBraking",
    "sprite_max_speed_indicator", "sprite_max_handling_indicator", "sprite_max_braking_indicator",
    "panel_upgrade_speed", "panel_upgrade_handling", "panel_upgrade_braking", "panel_speed_maxed_out",
    "panel_handling_maxed_out", "panel_braking_maxed_out", "value_speed_upgrade_cost", "value_handling_upgrade_cost",
    "value_braking_upgrade_cost", "CarSelectUnlockColorManager", "CarSelectUnlockWheelManager",
    "CarSelectUnlockVinylManager",
};
static_assert(sizeof(kCustomObjectNames) / sizeof(kCustomObjectNames[0]) == size_t(CustomObj::Count));

inline const char* customObjectName(CustomObj o) { return kCustomObjectNames[int(o)]; }

// The layout numbers the garage code relies on (interface units).
struct CustomLayout {
    static constexpr float PANEL_FINAL_POS_Y = 290;  // local y of the open tab panel
    static constexpr float PANEL_HIDE_POS_Y = 500;   // local y of a closed one
    static constexpr float POS_DIFFERENCE = 90;      // spacing of the colour, wheel and vinyl buttons
    static constexpr float LIST_X = -95;             // local x of an unscrolled list
    static constexpr float LIST_CLIP_WIDTH = 990;    // eleven buttons at a time
    static constexpr float MULTI_COLOR_SHOWN_Y = -296, MULTI_COLOR_HIDDEN_Y = -1000;
    static constexpr float RATING_SCALE = 131;       // a rating of 131 fills its bar
    static constexpr float RATING_BAR_WIDTH = 262;   // two units per rating point
};

}  // namespace cc
