/*
 * Assembles the panel of tasks that pay coins: a table lists the candidate rows, those on offer
 * are stacked from the top down, and the panel's height follows their number. The controller
 * object is created first because button clicks are bound to it, while its FreeStuffManager
 * component is added last, once the panel it refers to is built. The dialog and blocker belong to
 * the ShopManager, so whichever it lacks is built first and stored in its fields. Link addresses
 * are read during the build, so they must be set beforehand.
 */
#include "content/economy/free_stuff_panel.h"

#include <string>

#include "content/toolkit/ui_builder.h"
#include "economy/free_stuff_manager.h"
#include "economy/shop_manager.h"
#include "menus/general_utils.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"
#include "platform/ui/ui_sprite.h"

namespace cc {

namespace {

using FS = FreeStuffObj;
using ui_colors::kGrey;
using ui_colors::kOrange;
using ui_colors::kRed;
using ui_colors::kYellow;

constexpr Color kFreeStuffDialog{0.10f, 0.13f, 0.22f, 0.97f};
// The step is one row plus a 14-unit gap: 84 + 14 = 98.
constexpr float kFreeStuffRowWidth = 560, kFreeStuffRowHeight = 84, kFreeStuffRowStep = 98;
constexpr int kFreeStuffPanelDepth = 200;  // above the blocker under it (185), below one over it (255)

// The FS values become object names through freeStuffObjectName; a check of FS::Count means the
// row has no taken mark. The text fields are bare pointers, so an added row must point to strings
// that outlive the table, as literals do.
struct FreeStuffRow {
    FS button, background, check;
    const char* handler;
    const char* icon;
    const char* key;
    int reward;
    Color colour;
    std::string LinkAddresses::*address;  // null: always offered
};

// Table order is screen order from top to bottom, and a row that is not offered leaves no gap.
const FreeStuffRow kFreeStuffRows[] = {
    {FS::facebookLikeButton, FS::sprite_facebook_background, FS::sprite_facebook_check, "fbLikeButtonPressed",
     "ui/free_stuff/facebook", "label_facebook_like", FreeStuffManager::REWARD_FACEBOOK_LIKE,
     {0.17f, 0.27f, 0.5f, 1}, &LinkAddresses::facebookPage},
    {FS::instagramFollowButton, FS::sprite_instagram_background, FS::sprite_instagram_check,
     "instagramFollowButtonPressed", "ui/free_stuff/instagram", "label_instagram_follow",
     FreeStuffManager::REWARD_INSTAGRAM_FOLLOW, {0.55f, 0.16f, 0.42f, 1}, &LinkAddresses::instagramPage},
    {FS::youtubeSubscribeButton, FS::sprite_youtube_background, FS::sprite_youtube_check, "youtubeSubscribeButtonPressed",
     "ui/free_stuff/youtube", "label_youtube_subscribe", FreeStuffManager::REWARD_YOUTUBE_SUBSCRIBE,
     {0.6f, 0.1f, 0.1f, 1}, &LinkAddresses::youtubePage},
    {FS::watchButton, FS::sprite_watch_background, FS::Count, "watchVideoButtonPressed", "ui/free_stuff/video",
     "label_watch_video", FreeStuffManager::REWARD_WATCH_VIDEO, {0.16f, 0.45f, 0.2f, 1}, nullptr},
};

// The null test has to come first, because a null member pointer must not be applied to the links.
bool rowOffered(const FreeStuffRow& r) { return !r.address || !(GeneralUtils::links().*r.address).empty(); }

// One reward: a touch area the width of the panel over its coloured plate, the icon, the caption,
// the amount with a coin and, once taken, the mark.
void buildFreeStuffRow(UiBuilder& b, GameObject* panel, const FreeStuffRow& r, float y) {
    // Positions are measured from the row's centre, whose edges lie at -280 and 280: the icon is
    // centred at -232, the caption starts at -188, the amount ends at 170, the coin sits at 188
    // and the mark at 240.
    GameObject* row = b.node(freeStuffObjectName(r.button), panel, 0, y);
    row->addComponent<Widget>()->setSize({kFreeStuffRowWidth, kFreeStuffRowHeight});
    row->addComponent<UiButton>()->setClickHandler(b.handlers, r.handler);
    b.panel(freeStuffObjectName(r.background), row, 0, 0, kFreeStuffRowWidth, kFreeStuffRowHeight, r.colour, 1, 16);
    b.sprite(std::string(freeStuffObjectName(r.button)) + "_Icon", row, -kFreeStuffRowWidth / 2 + 48, 0, 60, 60, r.icon, 3);
    GameObject* caption = b.caption(std::string(freeStuffObjectName(r.button)) + "_Label", row, -kFreeStuffRowWidth / 2 + 92, 0,
                                    r.key, 26, ui_colors::kWhite, 4);
    // Pivoted on its left edge, so a longer translation grows away from the icon.
    caption->getComponent<UiLabel>()->setPivot({0, 0.5f});
    GameObject* amount = b.label(std::string(freeStuffObjectName(r.button)) + "_Reward", row, kFreeStuffRowWidth / 2 - 110, 0,
                                 "+" + GeneralUtils::IntToStr(r.reward), 28, kYellow, 4);
    // Pivoted on its right edge, so more digits grow leftwards and the coin stays beside the last
    // one.
    amount->getComponent<UiLabel>()->setPivot({1, 0.5f});
    b.sprite(std::string(freeStuffObjectName(r.button)) + "_Coin", row, kFreeStuffRowWidth / 2 - 92, 0, 28, 28, "hud/coin", 4);
    if (r.check != FS::Count)
        b.sprite(freeStuffObjectName(r.check), row, kFreeStuffRowWidth / 2 - 40, 0, 52, 52, "ui/free_stuff/check", 5);
}

// The shop's message dialog and blocker, for a screen whose builder gave it none.
void ensureFreeStuffDialogs(UiBuilder& b, GameObject& uiParent, ShopManager& shop) {
    // Blocker and dialog are tested separately, so a shop that has just one of them keeps it and
    // gets the other.
    if (!shop.sprite_modal_background) {
        auto* blocker = b.node("sprite_modal_background", &uiParent, 0, 0)->addComponent<UiModalBlocker>();
        blocker->setColor({0, 0, 0, 0.6f});
        blocker->setDepth(int(ShopManager::MODAL_LEVEL_s1));
        blocker->gameObject().setActive(false);
        shop.sprite_modal_background = blocker;
    }
    if (shop.panel_purchase_success) return;
    // A second builder, because the OK click must reach the shop's object while b sends clicks to
    // the free-stuff controller.
    UiBuilder s{b.w, &shop.gameObject()};
    GameObject* message = s.panel("panel_purchase_success", &uiParent, 0, 0, 640, 280, kFreeStuffDialog, 300);
    s.panel("panel_purchase_success_Frame", message, 0, 134, 640, 12, kOrange, 1, 6);
    GameObject* text = s.label("label_purchase_success", message, 0, 40, "", 30);
    text->getComponent<UiLabel>()->setMaxWidth(560);
    s.button("PopupSuccessOkButton", message, 0, -80, "popupSuccessOkPressed", "label_ok", 220, 72);
    message->setActive(false);
    shop.panel_purchase_success = message;
    shop.label_purchase_success = text->getComponent<UiLabel>();
}

}  // namespace

FreeStuffManager* buildFreeStuffPanel(World& w, GameObject& uiParent, ShopManager& shop, GameObject* openButton) {
    World::ConstructionScope scope(w);
    GameObject* controller = w.createObject("FreeStuffManager");
    UiBuilder b{w, controller};
    ensureFreeStuffDialogs(b, uiParent, shop);

    int rows = 0;
    // This count sets the height, so it must use the same test as the building loop below;
    // otherwise the rows would not fill the panel exactly.
    for (const FreeStuffRow& r : kFreeStuffRows) rows += rowOffered(r) ? 1 : 0;
    // title, the rows, the try-again line under the last one, the back button
    const float height = 120 + float(rows) * kFreeStuffRowStep + 36 + 96;
    // The panel is centred on its origin. With one row the height is 120 + 98 + 36 + 96 = 350, so
    // top is 175 and the first row's centre is 175 - 120 - 42 + 10 = 23.
    const float top = height / 2;
    GameObject* panel = b.group(freeStuffObjectName(FS::panel_free_stuff), &uiParent, 0, 0, kFreeStuffPanelDepth);
    b.panel("sprite_free_stuff_frame", panel, 0, 0, 640, height, kFreeStuffDialog, 0, 18);
    b.panel("sprite_free_stuff_stripe", panel, 0, top - 6, 640, 12, kOrange, 1, 6);
    b.sprite("sprite_free_stuff_gift", panel, -130, top - 58, 56, 56, "ui/free_stuff/gift", 2);
    b.caption("label_free_stuff_title", panel, 20, top - 58, "label_free_stuff", 40, kYellow);
    float y = top - 120 - kFreeStuffRowHeight / 2 + 10;
    for (const FreeStuffRow& r : kFreeStuffRows) {
        if (!rowOffered(r)) continue;
        buildFreeStuffRow(b, panel, r, y);
        // This also runs after the last row, which is why the try-again line adds one step back:
        // with one row y ends at -75, and -75 + 98 - 42 - 20 = -39, 20 units below the row's lower
        // edge.
        y -= kFreeStuffRowStep;
    }
    // Under the video row while no video is ready.
    GameObject* tryAgain = b.caption(freeStuffObjectName(FS::label_try_again), panel, 0, y + kFreeStuffRowStep - kFreeStuffRowHeight / 2 - 20,
                                     "label_video_not_ready", 20, kGrey);
    tryAgain->getComponent<UiLabel>()->setMaxWidth(kFreeStuffRowWidth);
    b.button(freeStuffObjectName(FS::button_free_stuff_back), panel, 0, -top + 52, "freeStuffBackPressed", "label_back",
             220, 68, {0.28f, 0.32f, 0.42f, 1});

    // Without an opening button the gift and badge are skipped, and the manager is given a null
    // button_free_stuff.
    if (openButton) {
        if (auto* button = openButton->getComponent<UiButton>()) button->setClickHandler(controller, "freeStuffPressed");
        b.sprite("sprite_free_stuff_button_gift", openButton, 0, 0, 44, 44, "ui/free_stuff/gift", 2);
        // Centred at (26, 24), the badge overhangs the upper right corner of a 64 by 56 button.
        GameObject* badge = b.panel(freeStuffObjectName(FS::panel_notification), openButton, 26, 24, 30, 30, kRed, 5, 15);
        b.label(freeStuffObjectName(FS::label_notification), badge, 0, 1, "0", 20, ui_colors::kWhite, 1);
    }

    auto* manager = controller->addComponent<FreeStuffManager>();
    manager->uiRoot = panel;
    manager->button_free_stuff = openButton;
    return manager;
}

FreeStuffManager* buildFreeStuffPanelAndButton(World& w, GameObject& uiParent, ShopManager& shop, GameObject& buttonSpot) {
    World::ConstructionScope scope(w);
    UiBuilder b{w, nullptr};
    // No handler or caption is given here: buildFreeStuffPanel wires the click once its controller
    // exists and adds the gift picture.
    GameObject* button = b.button("freeStuffButton", &buttonSpot, 0, 0, nullptr, nullptr, 64, 56, kOrange);
    return buildFreeStuffPanel(w, uiParent, shop, button);
}

}  // namespace cc
