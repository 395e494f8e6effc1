#pragma once
// Registers everything the game is made of with a world: scenes (by name and build index),
// prefabs, materials, meshes, textures, sprites and clips.

namespace cc {

class World;

void registerGameContent(World& world);

// Build index of the scene the game opens with.
constexpr int kFirstSceneIndex = 0;

}  // namespace cc
