/*
 * Puts static state shared across the process back to its starting values, so that one run's
 * scores, dialogs, links and settings do not carry over into the next. Classes with their own
 * restoreInitialValues() do it themselves; the rest are assigned here field by field.
 */
#include "assembly/process_state.h"

#include "audio/sound_manager.h"
#include "core/frame_rate.h"
#include "core/game_state_manager.h"
#include "core/globals.h"
#include "economy/shop_manager.h"
#include "garage/car_select_osd_manager.h"
#include "localisation/localize_atlas.h"
#include "menus/general_utils.h"
#include "menus/global_menu_manager.h"
#include "menus/main_menu_osd_manager.h"
#include "persistence/save_game_manager.h"
#include "race/hud_manager.h"

namespace cc {

void ProcessState::reset() {
    GameStateManager::restoreInitialValues();
    Globals::restoreInitialValues();
    GlobalMenuManager::restoreInitialValues();
    HUDManager::curScore = 0;
    HUDManager::closeDialogCallback.clear();
    CarSelectOSDManager::closeDialogCallback.clear();
    CarSelectOSDManager::activeAreYouSureDialog = nullptr;
    // The working modal levels are copied back from their _s1 and _s2 counterparts.
    ShopManager::MODAL_LEVEL_1 = ShopManager::MODAL_LEVEL_s1;
    ShopManager::MODAL_LEVEL_2 = ShopManager::MODAL_LEVEL_s2;
    MainMenuOSDManager::closeDialogCallback.clear();
    GeneralUtils::setLinks({});
    FrameRate::shown = false;
    // Both volumes return to the same start-up level.
    SoundManager::soundVolume = SoundManager::musicVolume = SoundManager::kStartUpVolume;
    LocalizeAtlas::restoreInitialValues();
    SaveGameManager::unbind();
}

}  // namespace cc
