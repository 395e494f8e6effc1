#pragma once
// Builds the free-stuff panel and its controller "FreeStuffManager" on a screen with a ShopManager:
// the panel, parked below the screen, under uiParent; the gift and the badge on the screen's own
// button that opens it (openButton, whose click it wires). Only the social pages whose addresses
// the link configuration has get a row; the video row is always there. The panel's reward
// dialogs are the shop's message dialog over its blocker: when the shop has none (a screen that
// buys nothing else), they are built here too.

namespace cc {

class FreeStuffManager;
class GameObject;
class ShopManager;
class World;

FreeStuffManager* buildFreeStuffPanel(World& w, GameObject& uiParent, ShopManager& shop, GameObject* openButton);
// The same with its own opening button ("freeStuffButton", 64 × 56 units) placed at buttonSpot, for
// a screen whose layout keeps a place for it.
FreeStuffManager* buildFreeStuffPanelAndButton(World& w, GameObject& uiParent, ShopManager& shop, GameObject& buttonSpot);

}  // namespace cc
