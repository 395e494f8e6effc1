#include "economy/back_key_callbacks.h"

#include "garage/car_select_osd_manager.h"
#include "modeselect/game_mode_osd_manager.h"

namespace cc {

// Both are set; only the current scene's controller reads its own.
void setShopScreensBackKey(const std::string& handler) {
    CarSelectOSDManager::closeDialogCallback = handler;
    GameModeOSDManager::closeDialogCallback = handler;
}

bool shopScreensDialogOpen() {
    return !CarSelectOSDManager::closeDialogCallback.empty() || !GameModeOSDManager::closeDialogCallback.empty();
}

}  // namespace cc
