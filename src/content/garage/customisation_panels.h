#pragma once
// The four customisation tab panels of the garage and what lives in them: the paint tab's colour
// buttons with the custom-colour picker, the wheel and vinyl tabs' scrolling lists of pictures
// with their padlocks, the upgrade tab's rating rows, the apply/cancel pairs and the three unlock
// managers. Each builder fills the tab panel the garage interface made for it.

namespace cc {

struct GarageTabContext;

void buildPaintTab(const GarageTabContext& tab);
void buildWheelsTab(const GarageTabContext& tab);
void buildVinylTab(const GarageTabContext& tab);
void buildUpgradeTab(const GarageTabContext& tab);

}  // namespace cc
