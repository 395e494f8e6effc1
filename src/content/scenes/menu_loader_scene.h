#pragma once
// "menu_loader": the small loading scene between menus and races. It opens, 0.2 s after it starts,
// the level scene of the selected location for menuToLoad "game" and "restart", else the scene named
// by menuToLoad. Until the real main menu exists, "menu" is a placeholder scene that says what it
// is and leads back to a race.

namespace cc {

class World;

// Registers "menu_loader" and "menu".
void registerMenuLoaderScenes(World& world);

}  // namespace cc
