#pragma once
// "gamemode": the mode and location screen the garage's play button opens, with its controller
// GameModeOSDManager, the ShopManager (cash, need-cash dialog, modal blocker), the sound manager
// and the menu button lock, over a dark dusk backdrop.

namespace cc {

class World;
void registerGameModeScene(World& world);

}  // namespace cc
