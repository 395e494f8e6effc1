#pragma once
// Lays out the mode-select screen's interface under one root ("GameModeUI"): the back button and
// the cash display, the strip of two pages (the six mode cards with their pictures, best scores,
// the daily run's countdown and the police chase's two buttons; a card per location with its
// rendered picture, income badges and lock overlay, in a grid that grows with their number), the
// modal blocker and the dialogs (traffic density, need the police car, buy a location, need cash,
// message). Every name of ModeObj and of the location offers is created; clicks go to the
// controller's object and to the ShopManager's.

namespace cc {

class GameObject;
class ShopManager;
class World;

GameObject* buildModeSelectInterface(World& w, GameObject& controller, ShopManager& shop);

}  // namespace cc
