#pragma once
// "menu_loader": the small loading scene between menus and races. It opens, 0.2 s after it starts,
// the level scene of the selected location for menuToLoad "game" and "restart", else the scene named
// by menuToLoad. Until the garage exists, "carselect_new" is a placeholder scene that says what it is
// and leads on to a race.

namespace cc {

class World;

// Registers "menu_loader" and, until the garage exists, the placeholder "carselect_new".
void registerMenuLoaderScenes(World& world);

}  // namespace cc
