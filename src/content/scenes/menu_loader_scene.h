#pragma once
// "menu_loader": the small loading scene between menus and races. It opens, 0.2 s after it starts,
// the level scene of the selected location for menuToLoad "game" and "restart", else the scene named
// by menuToLoad. Until the real menus exist, "menu" and "carselect_new" are placeholder scenes that
// say what they are and lead back to a race.

namespace cc {

class World;

// Registers "menu_loader", "menu" and "carselect_new".
void registerMenuLoaderScenes(World& world);

}  // namespace cc
