#pragma once
// Registers everything the game is made of with a world: scenes (by name and build index),
// prefabs, materials, meshes, textures, sprites and clips.

namespace cc {

class World;

void registerGameContent(World& world);

// The scene the game opens with: the consent scene, then the start scene, the logo and the menu.
// Build indices from here up are developer scenes (sandboxes, galleries): reached only with
// --scene, never by a player, and without a back action of their own.
constexpr int kFirstDeveloperSceneIndex = 80;
constexpr const char* kFirstSceneName = "consent";

}  // namespace cc
