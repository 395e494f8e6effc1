#pragma once
// The locked locations of the mode-select screen: their lock overlays, and buying one with its
// confirmation (or the need-cash dialog when the stored total is short). The price the dialog
// showed is the price charged, and the unlock and the cash that paid for it are saved together.

#include <string>
#include <vector>

#include "modeselect/location_offers.h"

namespace cc {

class GameModeOSDManager;

class LocationShop {
public:
    explicit LocationShop(GameModeOSDManager& owner) : owner_(owner) {}

    // When the scene is created: the stored unlocks, and the overlays of the unlocked hidden.
    void readUnlocks();
    bool available(Level level) const;

    // A lock overlay's buy button.
    void buyPressed(const LocationOffer& offer);
    // The confirmation's buttons (the back key runs the No).
    void okPressed();
    void noPressed();
    // The confirmation's slide down ended.
    void confirmationHidden();

    const std::string& curBuyingLocation() const { return curBuyingLocation_; }

private:
    void prepareAreYouSureToBuyPanel(int amount);
    void hideConfirmation();
    void unlock(const LocationOffer& offer);

    GameModeOSDManager& owner_;
    std::vector<bool> available_;  // the stored unlocks, as locationOffers()
    std::string curBuyingLocation_;  // the tag of the location whose confirmation is open
    int confirmedPrice_ = -1;        // the price that confirmation shows; -1 = none open
};

}  // namespace cc
