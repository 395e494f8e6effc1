/*
 * Ties each scene object of the main menu to a compile-time index and to the name it is looked up
 * by. The enum and the name table are parallel: a MenuObj value is the position of its name, and
 * menuObjectName makes that step. The controller walks the table once and keeps the found objects
 * under the same indices, so both lists must change together.
 */
#pragma once
// The scene-object names of the main menu "menu", shared by its controller (which finds them when
// it is created) and the scene builder (which creates every one of them). Index them with MenuObj.

#include <cstddef>
#include <iterator>

namespace cc {

// Values run from 0 without gaps, since they serve as array indices. A new entry goes in before
// Count, with its name at the same position in kMenuObjectNames.
enum class MenuObj : int {
    panelMainMenu,
    backPanel,
    rightButtonsPanelAnchor,
    leftButtonsPanelAnchor,
    sprite_modal_background,
    sprite_modal_background_texture,
    backgroundTexture,
    sprite_white_background,
    panel_confirm_exit,
    panel_cross_ads,
    panel_rate_me,
    panel_info_all,
    panel_ggs_reminder,
    panel_ggs_error,
    panel_gfx_to_low,
    panel_performance,
    label_gameModes_details,
    label_moreCash_details,
    label_moreScores_details,
    buttonFacebook,
    buttonTwitter,
    buttonInfo,
    buttonRateMe,
    buttonOtherGame1,
    buttonOtherGame2,
    buttonSendMail,
    buttonSwitch,
    switchBackground,
    spriteUpArrow,
    button_google_signIn,
    button_google_signIn_hidden,
    button_google_signOut,
    leaderBoardButton,
    achievementsButton,
    button_quests_gb,
    sprite_quest_notification,
    button_watch_replays,
    panel_replay_settings,
    label_cash,
    label_steering_type,
    label_acceleration_type,
    label_gfx_quality,
    checkbox_left_hand_traffic,
    checkbox_frame_rate,
    label_calibration,
    button_calibrate,
    button_calibration_reset,
    languageButton,
    // The 16 flags from here to languageButtonKorean must stay contiguous and in the order of
    // LanguageSwitch::kLanguages, which reaches them by adding its index to this value. Index 10,
    // "Brazilian_Portuguese", thus lands on languageButtonBrazil.
    languageButtonTurkish,
    languageButtonEnglish,
    languageButtonGerman,
    languageButtonFrench,
    languageButtonItalian,
    languageButtonRussian,
    languageButtonPolish,
    languageButtonSpanish,
    languageButtonHungarian,
    languageButtonDutch,
    languageButtonBrazil,
    languageButtonSwedish,
    languageButtonArabic,
    languageButtonChinese,
    languageButtonJapanese,
    languageButtonKorean,
    MenuCar,
    // Not an object but the number of entries above it, used as the loop bound and array size.
    Count
};

// The strings are passed to the scene lookup as they stand, so the spelling must match the built
// objects.
inline constexpr const char* kMenuObjectNames[] = {
    "panelMainMenu", "backPanel", "rightButtonsPanelAnchor", "leftButtonsPanelAnchor", "sprite_modal_background",
    "sprite_modal_background_texture", "backgroundTexture", "sprite_white_background", "panel_confirm_exit",
    "panel_cross_ads", "panel_rate_me", "panel_info_all", "panel_ggs_reminder", "panel_ggs_error",
    "panel_gfx_to_low", "panel_performance", "label_gameModes_details", "label_moreCash_details",
    "label_moreScores_details", "buttonFacebook", "buttonTwitter", "buttonInfo", "buttonRateMe",
    "buttonOtherGame1", "buttonOtherGame2", "buttonSendMail", "buttonSwitch", "switchBackground", "spriteUpArrow",
    "button_google_signIn", "button_google_signIn_hidden", "button_google_signOut", "leaderBoardButton",
    "achievementsButton", "button_quests_gb", "sprite_quest_notification", "button_watch_replays",
    "panel_replay_settings", "label_cash", "label_steering_type", "label_acceleration_type", "label_gfx_quality",
    "checkbox_left_hand_traffic", "checkbox_frame_rate", "label_calibration", "button_calibrate", "button_calibration_reset",
    "languageButton", "languageButtonTurkish", "languageButtonEnglish", "languageButtonGerman",
    "languageButtonFrench", "languageButtonItalian", "languageButtonRussian", "languageButtonPolish",
    "languageButtonSpanish", "languageButtonHungarian", "languageButtonDutch", "languageButtonBrazil",
    "languageButtonSwedish", "languageButtonArabic", "languageButtonChinese", "languageButtonJapanese",
    "languageButtonKorean", "MenuCar"};
// Catches a name added or dropped on one side. Two swapped names keep the count equal and pass, so
// the order has to be checked by eye.
static_assert(std::size(kMenuObjectNames) == size_t(MenuObj::Count));

// panel_cross_ads is value 9 and gives the tenth name. Count must not be passed, as it indexes one
// past the end.
inline const char* menuObjectName(MenuObj o) { return kMenuObjectNames[size_t(o)]; }

}  // namespace cc
