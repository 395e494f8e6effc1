#include "content/garage/garage_tabs.h"

#include "content/garage/customisation_panels.h"

namespace cc {

const GarageTab* garageTabs(int& count) {
    // Each tab's builder lays out its panel (swatches, wheel and vinyl lists, upgrade rows).
    static const GarageTab kTabs[] = {
        {"paintButton", "panel_paint", "label_paint", "PAINT", buildPaintTab},
        {"wheelsButton", "panel_wheels", "label_wheels", "WHEELS", buildWheelsTab},
        {"vinylButton", "panel_vinyl", "label_vinyl", "VINYL", buildVinylTab},
        {"upgradeButton", "panel_upgrade", "label_upgrade", "UPGRADE", buildUpgradeTab},
    };
    count = int(sizeof kTabs / sizeof kTabs[0]);
    return kTabs;
}

}  // namespace cc
