#include "content/garage/garage_tabs.h"

namespace cc {

const GarageTab* garageTabs(int& count) {
    // Each tab's builder lays out its panel (swatches, wheel and vinyl lists, upgrade rows).
    static const GarageTab kTabs[] = {
        {"paintButton", "panel_paint", "label_paint", "PAINT", {}},
        {"wheelsButton", "panel_wheels", "label_wheels", "WHEELS", {}},
        {"vinylButton", "panel_vinyl", "label_vinyl", "VINYL", {}},
        {"upgradeButton", "panel_upgrade", "label_upgrade", "UPGRADE", {}},
    };
    count = int(sizeof kTabs / sizeof kTabs[0]);
    return kTabs;
}

}  // namespace cc
