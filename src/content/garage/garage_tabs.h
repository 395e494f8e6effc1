#pragma once
// The garage's customisation tabs (paint, wheels, vinyl, upgrade): one row per tab with its button,
// its panel and the builder that fills the panel. The garage interface builder creates each tab's
// button and empty panel and then calls the tab's builder on the panel; a tab without a builder
// stays an empty panel. New tabs are new rows.

#include <functional>

namespace cc {

class GameObject;
class World;

struct GarageTabContext {
    World& world;
    GameObject& panel;       // the tab's panel, under "panel_top"
    GameObject& controller;  // the "CarSelectOSDManager" object, for click handlers by name
};

using GarageTabBuilder = std::function<void(const GarageTabContext&)>;

struct GarageTab {
    const char* buttonName;  // e.g. "paintButton"
    const char* panelName;   // e.g. "panel_paint"
    const char* labelKey;    // the button's caption
    const char* panelType;   // curPanelType when open: "PAINT", "WHEELS", "VINYL", "UPGRADE"
    GarageTabBuilder build;  // fills the panel; may be empty
};

// The tabs in button order.
const GarageTab* garageTabs(int& count);

}  // namespace cc
