#pragma once
// The mode and location screen's controller ("GameModeOSDManager" in the scene "gamemode"): a strip
// of two pages, the modes and then the locations, that slides 1600 units between them. It writes
// the race choices (mode, road, location, the free ride's traffic density, the daily run's fixed
// car) into the GameStateManager statics and hands over to "menu_loader". It shows the best scores,
// the income badges and the daily run's countdown, asks for the traffic density before a free
// ride, explains that the police chase needs the police car, and sells the locked locations. The
// daily countdown and the location shop are helpers it owns.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "modeselect/game_mode_object_names.h"
#include "modeselect/location_offers.h"
#include "platform/engine/component.h"

namespace cc {

class DailyCountdown;
class LocationShop;
class ShopManager;
class SoundManager;
class UiButton;
class UiLabel;
class UiSlider;

class GameModeOSDManager : public Component {
public:
    static constexpr float menuDiff = 1600;         // between the two pages
    static constexpr float menuVerticalDiff = 750;  // the density and police dialogs' slide
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int TRAFFIC_DENSITY_MAX = 17;  // traffic cars at once at the slider's end

    GameObject* uiRoot = nullptr;  // every interface object named in ModeObj is under it

    // ---- runtime state ----
    int curMenuNo = 0;             // 0 = mode page, 1 = location page
    bool openingNextMenu = false;  // a page slide runs: mode buttons and going back wait
    float oldCarSpeed = 0, oldcarHandling = 0, oldCarBraking = 0;
    int oldSelectedCarNo = 0;
    ShopManager* shopManager = nullptr;
    SoundManager* soundManager = nullptr;
    GameObject* freeStuffManager = nullptr;

    static inline std::string closeDialogCallback;  // the back key's operation; empty = none

    GameModeOSDManager();
    ~GameModeOSDManager() override;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // ---- mode page ----
    void sprintPressed();
    void twoWayPressed();
    void timeAttackPressed();
    void relaxPressed();
    void dailyBonusPressed();
    void policeChasePressed();
    void policeChaseHiddenPressed();
    // ---- traffic density and police car dialogs ----
    void trafficDensityOkPressed();
    void trafficDensityCancelPressed();
    void trafficDensitySliderChanged();
    void trafficDensityDialogOpened();
    void needPoliceCarCancelPressed();
    void needPoliceCarGaragePressed();
    void needPoliceCarDialogOpened();
    // ---- location page ----
    void locationPressed(Level level);
    void buyLocationPressed(Level level);
    void popupAreYouSureToBuyOkPressed();
    void popupAreYouSureToBuyNoPressed();
    void disableAreYouSureToBuyPanel();
    // ---- paging and going back ----
    void backPressed();
    void backKeyPressed();  // the open dialog's close operation, else backPressed()
    void nextMenu();
    void prevMenu();
    void slide(float amount);
    void bringBack();
    // ---- forwarders the back key can name ----
    void notEnoughCashOkButtonPressed();
    void popupNoPressed();
    void popupSuccessOkPressed();
    void freeStuffBackPressed();

    // The best-score labels and their heading.
    void retrieveScoresFailed();
    void setScoreTypeLabelLocal();

    // The slider's value as a traffic density (0..17 cars) and as its label ("30 %").
    static int densityFor(float slider);
    static std::string densityLabel(float slider);

    // ---- scene objects ----
    GameObject* object(ModeObj o) const { return objects_[size_t(o)]; }
    UiButton* button(ModeObj o) const;
    UiLabel* label(ModeObj o) const;
    UiSlider* slider() const;
    void show(ModeObj o, bool on) const;
    bool shown(ModeObj o) const;

    // A location card's objects, found when the scene starts; index as locationOffers().
    struct LocationCard {
        GameObject* lock = nullptr;        // bought locations only
        GameObject* badge = nullptr;       // its income badge
        GameObject* offerBadge = nullptr;  // the badge of the income offer
    };
    const std::vector<LocationCard>& locationCards() const { return cards_; }
    // Any interface object by name (scene start and taps; never per frame).
    GameObject* named(const std::string& name) const;

    DailyCountdown& daily() { return *daily_; }
    LocationShop& locations() { return *shop_; }

private:
    void findObjects();
    void bindHandlers();
    // Sets the race mode; false (nothing changed) while a page slide runs or a dialog is open.
    bool chooseMode(GameMode mode, DifficultyMode road, const char* name);
    void showBadges();
    void setupPoliceButton();
    void openDialog(ModeObj panel, const char* closeHandler);
    void closeDialog(ModeObj panel, const char* disableHandler);
    void loadMenuLoader(const char* menuToLoad);

    std::array<GameObject*, size_t(ModeObj::Count)> objects_{};
    std::vector<LocationCard> cards_;
    std::unique_ptr<DailyCountdown> daily_;
    std::unique_ptr<LocationShop> shop_;
    bool sliderLive_ = false;  // the slider's own start-up value is not a player's move
    bool leaving_ = false;     // a scene change is on its way: nothing else is chosen
};

}  // namespace cc
