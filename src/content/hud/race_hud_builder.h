#pragma once
// The race HUD of every level scene: the "HUDManager" object and every panel, label, sprite and
// button it looks up by name, laid out in interface units (768 tall, origin at the screen centre)
// so it fits screens from 4:3 to 21:9 (everything that stays on screen lies within x ±500).

namespace cc {

class GameObject;
class HUDManager;
class World;

// Builds the HUD in the current scene; returns the HUDManager (its object is "HUDManager").
HUDManager* buildRaceHud(World& world);

}  // namespace cc
