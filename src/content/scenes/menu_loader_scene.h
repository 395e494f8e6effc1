#pragma once
// "menu_loader": the small loading scene between menus and races. It opens, 0.2 s after it starts,
// the level scene of the selected location for menuToLoad "game" and "restart", else the scene named
// by menuToLoad.

namespace cc {

class World;

// Registers "menu_loader".
void registerMenuLoaderScenes(World& world);

}  // namespace cc
