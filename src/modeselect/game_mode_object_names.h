#pragma once
// The scene-object names of the mode and location screen "gamemode", shared by its controller
// (which finds them when the scene starts) and the scene's interface builder (which creates every
// one of them). Index them with ModeObj.

#include <cstddef>

namespace cc {

enum class ModeObj : int {
    // the strip of two pages and the back button
    panel,
    backPanel,
    backButton,
    panel_game_mode,
    panel_inside_location_scroll,
    panel_top_right,
    label_total_money,
    // the mode page
    sprintButton,
    twoWayButton,
    timeAttackButton,
    relaxButton,
    dailyBonusButton,
    dailyBonusBlocker,
    dailyTimeLeft,
    policeChaseButton,
    policeChaseHiddenButton,
    label_policeChase,
    bestSprintScoreNormal,
    bestExtremeScoreNormal,
    bestTimeAttackScoreNormal,
    bestPoliceChaseScore,
    label_score_type,
    // (the location page's cards, locks and badges are named by their offers: location_offers.h)
    // dialogs
    sprite_modal_background,
    trafficDensityPanel,
    trafficDensitySlider,
    trafficDensityValue,
    trafficDensityOkButton,
    trafficDensityCancelButton,
    needPoliceCarPopupPanel,
    needPoliceCarCancelButton,
    needPoliceCarGarageButton,
    panel_are_you_sure_to_buy,
    label_are_you_sure_to_buy,
    PopupAreYouSureToBuyOkButton,
    PopupAreYouSureToBuyNoButton,
    panel_popup,
    label_need_cash,
    PopupNoButton,
    panel_purchase_success,
    label_purchase_success,
    PopupSuccessOkButton,
    // where the free-cash panel's own builder hangs its button and panel
    panel_free_stuff_spot,
    Count
};

inline constexpr const char* kModeObjectNames[] = {
    "panel", "backPanel", "backButton", "panel_game_mode", "panel_inside_location_scroll", "panel_top_right",
    "label_total_money", "sprintButton", "twoWayButton", "timeAttackButton", "relaxButton", "dailyBonusButton",
    "dailyBonusBlocker", "dailyTimeLeft", "policeChaseButton", "policeChaseHiddenButton", "label_policeChase",
    "bestSprintScoreNormal", "bestExtremeScoreNormal", "bestTimeAttackScoreNormal", "bestPoliceChaseScore",
    "label_score_type", "sprite_modal_background", "trafficDensityPanel",
    "trafficDensitySlider", "trafficDensityValue", "trafficDensityOkButton", "trafficDensityCancelButton",
    "needPoliceCarPopupPanel", "needPoliceCarCancelButton", "needPoliceCarGarageButton", "panel_are_you_sure_to_buy",
    "label_are_you_sure_to_buy", "PopupAreYouSureToBuyOkButton", "PopupAreYouSureToBuyNoButton", "panel_popup",
    "label_need_cash", "PopupNoButton", "panel_purchase_success", "label_purchase_success", "PopupSuccessOkButton",
    "panel_free_stuff_spot",
};
static_assert(sizeof(kModeObjectNames) / sizeof(kModeObjectNames[0]) == size_t(ModeObj::Count));

inline const char* modeObjectName(ModeObj o) { return kModeObjectNames[int(o)]; }

}  // namespace cc
