#pragma once
// Lays out the garage's interface under one root ("CarSelectUI"): the car's name and badges, the
// price area, browsing, play and back, the rating bars, the customisation tabs (through the tab
// table), the showroom's widgets, the modal blocker and the dialogs. Every name of GarageObj is
// created; clicks go to the garage controller's object and to the ShopManager's.

namespace cc {

class GameObject;
class ShopManager;
class World;

GameObject* buildGarageInterface(World& w, GameObject& controller, ShopManager& shop);

}  // namespace cc
