#include "race/hud_manager.h"

namespace cc {

// The scoring of a close overtake (points, combo, floating text, daily cash) grows here; for now it
// is counted.
void HUDManager::playWow(float posX, float carSpeed) {
    (void)posX;
    (void)carSpeed;
    ++curCloseOvertakes;
}

void HUDManager::animateThunder() { ++thundersShown; }

}  // namespace cc
