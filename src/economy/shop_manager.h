#pragma once
// The cash account of a menu or race scene ("ShopManager"): the scene's copy of the stored total,
// additions and purchases, the cash display, the modal blocker and the need-cash and message
// dialogs every buying screen shares.
//
// The stored total can change under the scene's feet (a race credits its earnings to storage), so
// every change starts from the stored total, never from the copy taken when the scene opened.
//
// The shop button asks the advertising component for its rewarded video ("AddCoins"); each
// granted view pays 500000 once (VideoGetCoin), and with no video ready the button says so.

#include <string>

#include "platform/engine/component.h"

namespace cc {

class FreeStuffManager;
class GameObject;
class RTSCam;
class UiLabel;
class UiModalBlocker;

class ShopManager : public Component {
public:
    int totalMoney = 0;                       // this scene's copy of the cash total
    UiLabel* totalMoneyLabel = nullptr;       // the cash display; may be absent
    UiModalBlocker* sprite_modal_background = nullptr;
    RTSCam* rtsCam = nullptr;
    GameObject* panel_popup = nullptr;        // the need-cash dialog
    UiLabel* label_need_cash = nullptr;
    GameObject* panel_purchase_success = nullptr;  // the message dialog
    UiLabel* label_purchase_success = nullptr;
    bool shouldTurnOffModal = false;          // closing the message dialog also lifts the blocker
    bool weAreAtShop = false;                 // "carselect_new" or "gamemode"
    bool weAreAtGame = false;                 // a race scene
    GameObject* carSelectOSDManager = nullptr;
    GameObject* mainMenuManager = nullptr;
    GameObject* hudManager = nullptr;

    static constexpr float MODAL_LEVEL_s1 = 185, MODAL_LEVEL_s2 = 455;  // garage, mode select
    static constexpr float MODAL_LEVEL_m1 = 50, MODAL_LEVEL_m2 = 50;    // main menu
    static constexpr float MODAL_LEVEL_g1 = 50, MODAL_LEVEL_g2 = 255;   // race
    static inline float MODAL_LEVEL_1 = 185, MODAL_LEVEL_2 = 455;       // this scene's two depths
    static constexpr int kCoinVideoReward = 500000;
    static constexpr const char* kCoinVideoTag = "AddCoins";

    void awake() override;
    void start() override;

    int getTotalMoney() const { return totalMoney; }
    // Adds amount (negative to spend) to the stored total, held at the 32-bit limits, shows and
    // saves it.
    void addMoney(int amount);
    // Takes price from the stored total and marks the car owned, both in one save. False, with
    // nothing changed, when the stored total is short of price.
    bool purchaseCar(int carId, int price);
    // Reads the stored total into the copy and the display (after another screen changed it).
    void refreshTotal();

    void prepareNeedCashPanel(int amount);
    void popupNoPressed();
    // The message dialog with a text; closeModal lifts the blocker when it closes.
    void showMessage(const std::string& text, bool closeModal);
    void setShouldTurnOffModal() { shouldTurnOffModal = true; }
    // Closes the message dialog: back to the free-stuff panel when it is open beneath, else the
    // blocker goes too.
    void popupSuccessOkPressed();

    // The shop button: the rewarded video for cash, or the no-video message.
    void shopPressed();
    // The advertising component granted the shop video's reward: 500000, once per video asked for.
    void VideoGetCoin();

    void turnModalOn();
    void turnModalOff();
    void setModalLevel(float to);
    void slideVertical(GameObject& panel, float amount);
    void slideVertical(GameObject& panel, float amount, GameObject* oncompletetarget, const std::string& oncomplete);

private:
    void showTotal();

    FreeStuffManager* freeStuff_ = nullptr;  // the scene's free-stuff panel, if it has one
    bool coinVideoShowing_ = false;           // the shop video was asked for and not yet rewarded
    bool liftModalWhenHidden_ = false;        // the closing message dialog takes the blocker with it
};

}  // namespace cc
