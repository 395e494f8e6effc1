#pragma once
// Registers everything the game is made of with a world: scenes (by name and build index),
// prefabs, materials, meshes, textures, sprites and clips.

namespace cc {

class World;

void registerGameContent(World& world);

// The scene the game opens with: the main menu, until the consent and start scenes come before it.
constexpr const char* kFirstSceneName = "menu";

}  // namespace cc
