#include "economy/back_key_callbacks.h"

#include "garage/car_select_osd_manager.h"

namespace cc {

void setShopScreensBackKey(const std::string& handler) { CarSelectOSDManager::closeDialogCallback = handler; }

bool shopScreensDialogOpen() { return !CarSelectOSDManager::closeDialogCallback.empty(); }

}  // namespace cc
