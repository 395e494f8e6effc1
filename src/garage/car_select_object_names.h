/*
 * Ties each garage interface object to a number and a name through two lists kept in the same
 * order. The enum value is the index into the name array, and the same index serves the
 * controller's table of found objects. A compile-time check compares the lengths of the two lists,
 * but their order has to be kept by hand.
 */
#pragma once
// The scene-object names of the garage, shared by its controller (which finds them when the scene
// starts) and the garage scene builder (which creates every one of them). Index them with GarageObj.

#include <cstddef>

namespace cc {

// Values run from 0 without gaps, so a new entry needs its string at the same place in
// kGarageObjectNames. For example, panel_top is 15 and must stay the sixteenth string.
enum class GarageObj : int {
    buyButton,
    freeButton,
    playButton,
    backButton,
    nextCarButton,
    prevCarButton,
    showRoomOpenButton,
    showRoomBackButton,
    showRoomShareButton,
    freeStuffButton,
    shopButton,
    paintButton,
    wheelsButton,
    vinylButton,
    upgradeButton,
    panel_top,
    panel_genel,
    panel_car_properties,
    carMoneyPanel,
    panel_normal_money,
    carMoneyLabel,
    panel_old_money,
    label_old_money,
    label_offer_timer,
    sprite_free_car_video,
    top_white_serit,
    sprite_new_red,
    sprite_extra_life,
    panel_are_you_sure_to_buy,
    label_are_you_sure_to_buy,
    PopupAreYouSureToBuyOkButton,
    PopupAreYouSureToBuyNoButton,
    panel_free_100k_cash_panel,
    PopupFreeCashBackButton,
    sprite_modal_background,
    showroomColliderHelper,
    sprite_showroom_logo,
    panel_popup,
    label_need_cash,
    PopupNoButton,
    panel_purchase_success,
    label_purchase_success,
    PopupSuccessOkButton,
    label_total_money,
    label_car_name,
    label_car_style,
    panel_paint,
    panel_wheels,
    panel_vinyl,
    panel_upgrade,
    slider_speed,
    slider_handling,
    slider_braking,
    label_speed_value,
    label_handling_value,
    label_braking_value,
    label_top_speed_value,
    // Stays last, so that its value equals the number of names and can size arrays and end loops.
    Count
};

inline constexpr const char* kGarageObjectNames[] = {
    "buyButton", "freeButton", "playButton", "backButton", "nextCarButton", "prevCarButton",
    "showRoomOpenButton", "showRoomBackButton", "showRoomShareButton", "freeStuffButton", "shopButton",
    "paintButton", "wheelsButton", "vinylButton", "upgradeButton", "panel_top", "panel_genel",
    "panel_car_properties", "carMoneyPanel", "panel_normal_money", "carMoneyLabel", "panel_old_money",
    "label_old_money", "label_offer_timer", "sprite_free_car_video", "top_white_serit", "sprite_new_red",
    "sprite_extra_life", "panel_are_you_sure_to_buy", "label_are_you_sure_to_buy",
    "PopupAreYouSureToBuyOkButton", "PopupAreYouSureToBuyNoButton", "panel_free_100k_cash_panel",
    "PopupFreeCashBackButton", "sprite_modal_background", "showroomColliderHelper", "sprite_showroom_logo",
    "panel_popup", "label_need_cash", "PopupNoButton", "panel_purchase_success", "label_purchase_success",
    "PopupSuccessOkButton", "label_total_money", "label_car_name", "label_car_style", "panel_paint",
    "panel_wheels", "panel_vinyl", "panel_upgrade", "slider_speed", "slider_handling", "slider_braking",
    "label_speed_value", "label_handling_value", "label_braking_value", "label_top_speed_value",
};
// Catches a name added to one list only. Two swapped strings still compile and would make a lookup
// return the wrong object.
static_assert(sizeof(kGarageObjectNames) / sizeof(kGarageObjectNames[0]) == size_t(GarageObj::Count));

// There is no range check: the argument must be a real entry, as Count would read past the end of
// the array.
inline const char* garageObjectName(GarageObj o) { return kGarageObjectNames[int(o)]; }

// Per-position scene objects: "platform_<n>" holds the turntable, "car_<n>" and its mirror copy.
inline constexpr const char* kPlatformPrefix = "platform_";

}  // namespace cc
