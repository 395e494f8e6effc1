/*
 * Builds the widget tree of the mode-select screen: a strip holding the mode page and the location
 * page side by side, corner groups for the back button and the money, and the dialogs. Buttons are
 * tied to their actions by handler name, looked up on the object their UiBuilder was given, either
 * the controller or the shop. Along the way the shop receives pointers to the labels and panels it
 * works with. Positions are relative to the parent with y growing upwards, and the card constants
 * are shared by both pages.
 */
#include "content/modeselect/mode_select_interface.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/locations/locations.h"
#include "content/modeselect/location_picture.h"
#include "content/toolkit/ui_builder.h"
#include "economy/shop_manager.h"
#include "menus/general_utils.h"
#include "modeselect/game_mode_object_names.h"
#include "modeselect/game_mode_osd_manager.h"
#include "modeselect/location_offers.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/widget.h"

namespace cc {

namespace mode_select_ui {

constexpr Color kWhite = ui_colors::kWhite, kOrange = ui_colors::kOrange, kYellow = ui_colors::kYellow,
                kGrey = ui_colors::kGrey, kGreen = ui_colors::kGreen, kPanel = ui_colors::kPanel,
                kPanelLight = ui_colors::kPanelLight;
using M = ModeObj;
const char* N(ModeObj o) { return modeObjectName(o); }

constexpr Color kCard{0.08f, 0.10f, 0.17f, 0.92f};
constexpr Color kCardEdge{0.95f, 0.55f, 0.05f, 1};
constexpr Color kDialog{0.10f, 0.13f, 0.22f, 0.97f};
constexpr float kCardW = 320, kCardH = 236;
// Column centres are 340 apart for cards 320 wide, leaving gaps of 20; the rows are 270 apart for
// cards 236 high, leaving 34. The location grid derives its pitch and area from these same values.
constexpr float kColumns[3] = {-340, 0, 340};
constexpr float kRows[2] = {90, -180};

struct ModeCard {
    ModeObj button;
    const char* handler;
    const char* nameKey;
    const char* picture;
    ModeObj best;  // its best-score label (ModeObj::Count: none)
};

// The order fixes the slot: entry i goes to column i % 3 and row i / 3. buildModeCardExtras()
// places its overlays by slot, so relax, daily and police must stay at indexes 3, 4 and 5. Six
// entries fill the grid; a seventh would read past the end of kRows.
constexpr ModeCard kModeCards[] = {
    {M::sprintButton, "sprintPressed", "label_mode_one_way", "ui/modes/one_way", M::bestSprintScoreNormal},
    {M::twoWayButton, "twoWayPressed", "label_mode_two_way", "ui/modes/two_way", M::bestExtremeScoreNormal},
    {M::timeAttackButton, "timeAttackPressed", "label_mode_time_trial", "ui/modes/time_trial", M::bestTimeAttackScoreNormal},
    {M::relaxButton, "relaxPressed", "label_mode_relax", "ui/modes/relax", M::Count},
    {M::dailyBonusButton, "dailyBonusPressed", "label_mode_daily", "ui/modes/daily", M::Count},
    {M::policeChaseButton, "policeChasePressed", "label_mode_police", "ui/modes/police", M::bestPoliceChaseScore},
};

// A card: a button with its picture at the top and its name and detail below.
GameObject* card(UiBuilder& b, std::string_view name, GameObject* parent, float x, float y, const char* handler) {
    GameObject* o = b.panel(name, parent, x, y, kCardW, kCardH, kCard, 20, 16);
    o->addComponent<UiButton>()->setClickHandler(b.handlers, handler);
    // The strip's centre lies 3 above the card's bottom edge, so its height of 5 stays just inside
    // the card.
    b.panel(std::string(name) + "_Edge", o, 0, -kCardH / 2 + 3, kCardW - 24, 5, kCardEdge, 2, 2);
    return o;
}

void buildModePage(UiBuilder& b, GameObject* page) {
    b.caption("label_choose_mode", page, 0, 300, "label_choose_mode", 44, kYellow, 5);
    b.label(N(M::label_score_type), page, 0, 252, "", 24, kGrey, 5);
    for (size_t i = 0; i < std::size(kModeCards); ++i) {
        const ModeCard& m = kModeCards[i];
        const float x = kColumns[i % 3], y = kRows[i / 3];
        GameObject* c = card(b, N(m.button), page, x, y, m.handler);
        // The picture is 300 by 150, the same 2:1 shape as the 256 by 128 mode sprites, so it is
        // not stretched.
        b.sprite(std::string(N(m.button)) + "_Picture", c, 0, 40, kCardW - 20, (kCardW - 20) / 2, m.picture, 1);
        GameObject* name = b.caption(std::string(N(m.button)) + "_Name", c, 0, -64, m.nameKey, 28, kWhite, 3);
        // The police card's name label gets its own object name from the table; the other cards
        // keep the "_Name" suffix.
        if (m.button == M::policeChaseButton) name->setName(N(M::label_policeChase));
        if (m.best != M::Count) {
            b.caption(std::string(N(m.best)) + "_Heading", c, -70, -96, "label_best_score", 20, kGrey, 3);
            b.label(N(m.best), c, 40, -96, "0", 24, kYellow, 3);
        }
    }
}

// The parts of the mode page that sit over its cards: the daily run's blocker and countdown, the
// free ride's note and the police chase's greyed twin.
void buildModeCardExtras(UiBuilder& b, GameObject* page) {
    const float dx = kColumns[1], dy = kRows[1];
    // It has the daily card's exact place and size but depth 40 against the card's 20, and its
    // partial alpha lets the card show through darkened.
    GameObject* blocker = b.panel(N(M::dailyBonusBlocker), page, dx, dy, kCardW, kCardH, {0.02f, 0.03f, 0.06f, 0.72f}, 40, 16);
    b.caption("label_daily_opens_in", blocker, 0, 30, "label_daily_opens_in", 24, kGrey, 2);
    // The countdown hangs on the page and not on the blocker, so the two are separate objects to
    // show and hide. Its depth of 45 puts it over the blocker's 40.
    b.label(N(M::dailyTimeLeft), page, dx, dy - 10, "", 44, kYellow, 45);
    // This is the line where other cards show their best score; the relax card has none, so the
    // space is free.
    b.caption("label_relax_note", page, kColumns[0], dy - 96, "label_relax_note", 20, kGrey, 25);
    const float px = kColumns[2];
    // The twin takes the same slot and the same depth as the real police card. It has a handler of
    // its own, so a press on the greyed card can be answered differently from a press on the real
    // one.
    GameObject* hidden = b.panel(N(M::policeChaseHiddenButton), page, px, dy, kCardW, kCardH, {0.05f, 0.06f, 0.09f, 0.95f}, 20, 16);
    hidden->addComponent<UiButton>()->setClickHandler(b.handlers, "policeChaseHiddenPressed");
    b.sprite("policeChaseHidden_Picture", hidden, 0, 40, kCardW - 20, (kCardW - 20) / 2, "ui/modes/police", 1,
             {0.45f, 0.45f, 0.5f, 1});
    b.caption("policeChaseHidden_Name", hidden, 0, -64, "label_mode_police", 28, {0.5f, 0.5f, 0.5f, 1}, 3);
    b.caption("policeChaseHidden_Note", hidden, 0, -96, "label_police_needs_car", 20, kGrey, 3);
}

// Where location card i of n sits and how large it is: three columns of two rows for up to six,
// then four columns and as many rows as it takes, shrunk to keep the grid inside the area the six
// fill; a short last row is centred.
struct CardPlace {
    float x, y, scale;
};
CardPlace locationCardPlace(size_t i, size_t n) {
    // The area is what six full-size cards cover: 1000 by 506, centred on y -45. Taking it from
    // the mode page's constants keeps both pages aligned.
    constexpr float kPitchX = kColumns[1] - kColumns[0], kPitchY = kRows[0] - kRows[1];
    constexpr float kAreaW = 2 * kPitchX + kCardW, kAreaH = kPitchY + kCardH, kAreaY = (kRows[0] + kRows[1]) / 2;
    // Up to six cards use three columns and more use four; rows is n / cols rounded up. Six cards
    // give 3 by 2 at scale 1.
    const size_t cols = std::clamp<size_t>((n + 1) / 2, 3, 4), rows = std::max<size_t>(1, (n + cols - 1) / cols);
    const float w = float(cols - 1) * kPitchX + kCardW, h = float(rows - 1) * kPitchY + kCardH;
    // The tighter direction decides, and cards are never enlarged. Seven cards need a width of
    // 1340, so s is 1000 / 1340, about 0.75; nine need three rows, 776 high, so s is 506 / 776,
    // about 0.65.
    const float s = std::min({1.0f, kAreaW / w, kAreaH / h});
    // A short last row is centred under the full ones.
    const size_t inRow = i / cols + 1 < rows ? cols : n - (rows - 1) * cols;
    // Both values are offsets from the grid's centre, converted to float before subtracting
    // because size_t cannot go negative. With seven cards, card 4 opens a last row of three: col
    // is -1 and row is 0.5, which gives about x -254, y -146. This needs i < n.
    const float col = float(i % cols) - float(inRow - 1) / 2, row = float(i / cols) - float(rows - 1) / 2;
    return {col * kPitchX * s, kAreaY - row * kPitchY * s, s};
}

void buildLocationBadge(UiBuilder& b, GameObject* card, const std::string& name, const std::string& text) {
    // An empty name means the offer has no such badge.
    if (name.empty()) return;
    // The badge sits 4 in from the card's right edge and 2 below its top. As a child of the card
    // it shrinks with the card's scale.
    GameObject* badge = b.panel(name, card, kCardW / 2 - 52, kCardH / 2 - 22, 96, 40, {0.2f, 0.62f, 0.18f, 1}, 50, 20);
    b.label(name + "_Label", badge, 0, 0, text, 24, kWhite, 2);
}

void buildLocationPage(UiBuilder& b, GameObject* page) {
    b.caption("label_choose_location", page, 0, 300, "label_choose_location", 44, kYellow, 5);
    const std::vector<LocationOffer>& offers = locationOffers();
    for (size_t i = 0; i < offers.size(); ++i) {
        const LocationOffer& o = offers[i];
        const CardPlace at = locationCardPlace(i, offers.size());
        GameObject* c = card(b, o.button, page, at.x, at.y, o.pressHandler.c_str());
        c->transform().setLocalScale(Vec3(at.scale));
        GameObject* pic = b.node(o.button + "_Picture", c, 0, 28);
        auto* tex = pic->addComponent<UiTexture>();
        // A headless run draws nothing, so it does not spend the rendering on pictures nobody sees.
        if (!b.w.host().headless()) tex->setMainTexture(locationPicture(b.w, locationRecipe(o.level)));
        // Keeps the rendered picture's proportions: 300 wide gives 168.75 high. The size is set in
        // a headless run too, so the layout does not depend on the texture.
        tex->setSize({kCardW - 20, (kCardW - 20) * float(kLocationPictureHeight) / float(kLocationPictureWidth)});
        tex->setDepth(1);
        b.caption(o.button + "_Name", c, 0, -90, o.nameKey.c_str(), 28, kWhite, 3);
        // Income badges, over the cards whose locations pay more.
        buildLocationBadge(b, c, o.badge, o.badgeText);
        buildLocationBadge(b, c, o.offerBadge, o.offerBadgeText);
        // Only offers for which bought() returns true get the lock overlay with its price and buy
        // button; the other cards are finished here.
        if (!o.bought()) continue;
        // The overlay (at full alpha, so its price and button keep theirs) dims the card and takes
        // the touches meant for the location under it.
        GameObject* lock = b.group(o.lock, page, at.x, at.y, 40);
        // The lock is a sibling of the card, not its child, so it does not inherit the card's
        // scale and has to repeat both position and scale to cover it.
        lock->transform().setLocalScale(Vec3(at.scale));
        Widget* area = lock->getComponent<Widget>();
        area->setSize({kCardW, kCardH});
        area->setHitWhenTransparent(true);
        // No click handler is set, so a press on the dimmed area triggers nothing; the overlay's
        // action is on the buy button below.
        lock->addComponent<UiButton>();
        b.panel(o.lock + "_Dim", lock, 0, 0, kCardW, kCardH, {0.02f, 0.03f, 0.06f, 0.62f}, 0, 16);
        b.sprite(o.lock + "_Icon", lock, 0, 72, 56, 56, "ui/modes/lock", 2);
        // A corner radius of half the side turns the square panel into a round coin.
        b.panel(o.lock + "_Coin", lock, -62, 22, 28, 28, kYellow, 2, 14);
        b.label(o.lock + "_Price", lock, 20, 22, GeneralUtils::IntToStr(o.price), 32, kYellow, 3);
        b.button(o.buyButton, lock, 0, -36, o.buyHandler.c_str(), "label_unlock", 180, 54, kOrange);
    }
}

GameObject* dialog(UiBuilder& b, ModeObj id, GameObject* ui, float height) {
    // Every dialog is centred on the same spot at depth 300, so two shown together would overlap.
    // None is hidden here.
    GameObject* d = b.panel(N(id), ui, 0, 0, 660, height, kDialog, 300, 22);
    b.panel(std::string(N(id)) + "_Frame", d, 0, height / 2 - 6, 640, 10, kOrange, 1, 4);
    return d;
}

// The two builders differ in who receives the presses: buttons made with b call the controller,
// those made with shopUi call the shop. Moving a button from one to the other means its handler
// name must exist on the new receiver.
void buildDialogs(UiBuilder& b, UiBuilder& shopUi, GameObject* ui, ShopManager& shop) {
    auto* blocker = b.node(N(M::sprite_modal_background), ui, 0, 0)->addComponent<UiModalBlocker>();
    blocker->setColor({0, 0, 0, 0.6f});
    blocker->setDepth(int(ShopManager::MODAL_LEVEL_s1));
    // The shop is handed the blocker, and further down the need-cash and purchase-success panels
    // with their labels. Replacing one of these objects means updating the shop's pointer too.
    shop.sprite_modal_background = blocker;

    GameObject* density = dialog(b, M::trafficDensityPanel, ui, 330);
    b.caption("label_traffic_density", density, 0, 110, "label_traffic_density", 34, kYellow, 2);
    b.slider(N(M::trafficDensitySlider), density, -230, 30, 400, "trafficDensitySlider_Foreground", nullptr);
    // The text is only a starting value; nothing here ties it to the slider's position.
    b.label(N(M::trafficDensityValue), density, 250, 30, "30 %", 32, kWhite, 2);
    b.button(N(M::trafficDensityCancelButton), density, -140, -100, "trafficDensityCancelPressed", "label_cancel", 220, 72,
             kPanelLight);
    b.button(N(M::trafficDensityOkButton), density, 140, -100, "trafficDensityOkPressed", "label_ok", 220, 72, kGreen);

    GameObject* police = dialog(b, M::needPoliceCarPopupPanel, ui, 300);
    b.caption("label_need_police_car", police, 0, 50, "label_need_police_car", 30, kWhite, 2)
        ->getComponent<UiLabel>()
        ->setMaxWidth(580);
    b.button(N(M::needPoliceCarCancelButton), police, -140, -85, "needPoliceCarCancelPressed", "label_cancel", 220, 72,
             kPanelLight);
    b.button(N(M::needPoliceCarGarageButton), police, 140, -85, "needPoliceCarGaragePressed", "label_to_garage", 220, 72,
             kOrange);

    GameObject* buy = dialog(b, M::panel_are_you_sure_to_buy, ui, 300);
    // The text starts empty, to be filled in before the question is shown. Both answers go to the
    // controller, unlike the two popups that follow.
    b.label(N(M::label_are_you_sure_to_buy), buy, 0, 45, "", 32, kWhite, 2)->getComponent<UiLabel>()->setMaxWidth(580);
    b.button(N(M::PopupAreYouSureToBuyOkButton), buy, -140, -85, "popupAreYouSureToBuyOkPressed", "label_buy", 220, 72,
             kGreen);
    b.button(N(M::PopupAreYouSureToBuyNoButton), buy, 140, -85, "popupAreYouSureToBuyNoPressed", "label_cancel", 220, 72,
             kPanelLight);

    GameObject* need = dialog(b, M::panel_popup, ui, 280);
    GameObject* needText = b.label(N(M::label_need_cash), need, 0, 40, "", 32, kWhite, 2);
    needText->getComponent<UiLabel>()->setMaxWidth(580);
    shopUi.button(N(M::PopupNoButton), need, 0, -80, "popupNoPressed", "label_ok", 220, 72, kOrange);
    shop.panel_popup = need;
    shop.label_need_cash = needText->getComponent<UiLabel>();

    GameObject* message = dialog(b, M::panel_purchase_success, ui, 280);
    GameObject* messageText = b.label(N(M::label_purchase_success), message, 0, 40, "", 30, kWhite, 2);
    messageText->getComponent<UiLabel>()->setMaxWidth(580);
    shopUi.button(N(M::PopupSuccessOkButton), message, 0, -80, "popupSuccessOkPressed", "label_ok", 220, 72, kOrange);
    shop.panel_purchase_success = message;
    shop.label_purchase_success = messageText->getComponent<UiLabel>();
}


GameObject* buildInterface(World& w, GameObject& controller, ShopManager& shop) {
    UiBuilder b{w, &controller};
    // Handlers named through this builder are looked up on the shop's own GameObject, so the shop
    // must already be attached to one.
    UiBuilder shopUi{w, &shop.gameObject()};
    GameObject* ui = b.group("GameModeUI", nullptr, 0, 0);
    b.sprite("GameMode_Backdrop", ui, 0, 0, 3000, 768, "ui/menu_vignette", 0);

    GameObject* strip = b.group(N(M::panel), ui, 0, 0, 10);
    GameObject* modes = b.group(N(M::panel_game_mode), strip, 0, 0);
    buildModePage(b, modes);
    buildModeCardExtras(b, modes);
    // The location page lies menuDiff to the side of the mode page under the same strip. Moving
    // the strip by -menuDiff therefore brings it to where the mode page was, while the corner
    // groups, which are outside the strip, stay put.
    buildLocationPage(b, b.group(N(M::panel_inside_location_scroll), strip, GameModeOSDManager::menuDiff, 0));

    GameObject* tl = b.anchor("Anchor_TopLeft", ui, UiAnchor::Side::TopLeft);
    GameObject* back = b.group(N(M::backPanel), tl, 0, 0, 20);
    // Offsets count from the screen corner, so y is negative to go down: the 170 by 64 button
    // starts 25 from the left and 20 from the top.
    b.button(N(M::backButton), back, 110, -52, "backPressed", "label_back", 170, 64, kPanelLight);
    GameObject* tr = b.anchor("Anchor_TopRight", ui, UiAnchor::Side::TopRight);
    GameObject* cash = b.panel(N(M::panel_top_right), tr, -180, -52, 300, 64, kPanel, 20, 32);
    b.panel("sprite_coin", cash, -115, 0, 36, 36, kYellow, 2, 18);
    GameObject* total = b.label(N(M::label_total_money), cash, 20, 0, "0", 32, kYellow, 3);
    shop.totalMoneyLabel = total->getComponent<UiLabel>();
    // The free-cash panel's builder hangs its opening button and its panel under this spot.
    b.group(N(M::panel_free_stuff_spot), tr, -110, -125, 20);

    buildDialogs(b, shopUi, ui, shop);
    return ui;
}

}  // namespace mode_select_ui

// Returns the root of the new tree. Each call builds a fresh one and overwrites the shop's label
// and panel pointers, so a second call would leave the shop working on the newer tree only.
GameObject* buildModeSelectInterface(World& w, GameObject& controller, ShopManager& shop) {
    return mode_select_ui::buildInterface(w, controller, shop);
}

}  // namespace cc
