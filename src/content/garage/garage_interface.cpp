/*
 * Builds the garage's widget tree from the top bar down to the dialogs and returns its root. A
 * small layout helper sits over the shared builder and turns an id, a place and a text key into a
 * finished button, badge or dialog. Clicks are wired by object and handler name as plain text, so
 * a misspelt name still compiles. The top bar and car panel share one group, while ratings, tabs,
 * showroom widgets and dialogs sit outside it under the root. The shop is handed the widgets it
 * works with: blocker, notices, their texts and the cash label.
 */
#include "content/toolkit/ui_builder.h"
#include "content/garage/garage_interface.h"

#include <string>

#include "content/garage/garage_tabs.h"
#include "economy/shop_manager.h"
#include "garage/car_select_object_names.h"
#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"

namespace cc {

namespace {

using G = GarageObj;
using Side = UiAnchor::Side;

using ui_colors::kBlue;
using ui_colors::kGrey;
using ui_colors::kOrange;
using ui_colors::kRed;
using ui_colors::kWhite;
using ui_colors::kYellow;
constexpr Color kGaragePanel{0.05f, 0.07f, 0.12f, 0.78f};
constexpr Color kDialog{0.10f, 0.13f, 0.22f, 0.97f};
constexpr Color kSlate{0.28f, 0.32f, 0.42f, 1};

// The garage's look over the shared interface builder; clicks go to the controller or the shop.
struct Layout : NamedUiBuilder<G, garageObjectName> {
    GameObject& controller;
    GameObject& shop;

    GameObject* caption(const std::string& name, GameObject* parent, float x, float y, const char* key, float size = 24,
                        Color c = kWhite) {
        // The call is qualified because this method hides the base one; an unqualified call would
        // pick this method again and recurse without end.
        return UiBuilder::caption(name, parent, x, y, key, size, c);
    }
    // A button whose click runs `handler` on `target`.
    template <class Id>
    GameObject* button(Id id, GameObject* parent, float x, float y, float width, float height, Color c, const char* key,
                       GameObject& target, const char* handler, float textSize = 28) {
        GameObject* o = panel(id, parent, x, y, width, height, c, 20);
        o->addComponent<UiButton>()->setClickHandler(&target, handler);
        // The label takes its name from the button, so backButton gets backButton_Label. With a
        // null key no caption is made, which leaves room for callers that add a sign such as "+"
        // or "<" themselves under that same name.
        if (key) caption(std::string(o->name()) + "_Label", o, 0, 0, key, textSize);
        return o;
    }
    // A rounded badge with a caption.
    GameObject* badge(G id, GameObject* parent, float x, float y, Color c, const char* key) {
        GameObject* o = panel(id, parent, x, y, 110, 34, c, 4);
        caption(std::string(o->name()) + "_Label", o, 0, 0, key, 20);
        return o;
    }
    // A centred dialog, parked below the screen, with its text and one or two buttons.
    GameObject* dialog(G id, GameObject* parent, float height) {
        GameObject* o = panel(id, parent, 0, 0, 640, height, kDialog, 300);
        // Half the height less half the bar's 12 puts the bar flush with the top edge: for a
        // height of 280 its centre is at 134 and it covers 128 to 140.
        panel(std::string(o->name()) + "_Frame", o, 0, height / 2 - 6, 640, 12, kOrange, 1);
        return o;
    }
    // A dialog's message, wrapped to the dialog's width.
    UiLabel* message(G id, GameObject* dialog, float y, float size) {
        UiLabel* text = label(id, dialog, 0, y, "", size)->getComponent<UiLabel>();
        text->setMaxWidth(560);
        return text;
    }
    // A dialog with a message and an OK button whose click goes to the shop.
    GameObject* notice(G id, GameObject* parent, G textId, float textSize, G buttonId, const char* handler, UiLabel*& text) {
        GameObject* o = dialog(id, parent, 280);
        // text is a reference to the caller's pointer, so the label is stored straight into it;
        // the notices in buildDialogs use this to fill the shop's own fields.
        text = message(textId, o, 40, textSize);
        button(buttonId, o, 0, -80, 220, 72, kOrange, "label_ok", shop, handler);
        return o;
    }
};

void buildTopBar(Layout& l, GameObject* genel) {
    GameObject* tl = l.anchor("Anchor_TopLeft", genel, Side::TopLeft);
    l.button(G::backButton, tl, 110, -52, 170, 64, kSlate, "label_back", l.controller, "backPressed");
    GameObject* tr = l.anchor("Anchor_TopRight", genel, Side::TopRight);
    GameObject* cash = l.panel("panel_total_money", tr, -180, -52, 300, 64, kGaragePanel, 2);
    l.panel("sprite_coin", cash, -115, 0, 36, 36, kYellow, 3)->getComponent<UiSprite>()->setCornerRadius(18);
    l.label(G::label_total_money, cash, 20, 0, "0", 32, kYellow);
    // The shop's video for cash, and the free-stuff panel (its builder wires the button and hangs
    // the badge on it); the controller shows them when the scene has what they open.
    GameObject* shopButton = l.button(G::shopButton, tr, -40, -125, 64, 56, ui_colors::kGarageGreen, nullptr, l.shop, "shopPressed");
    l.label("shopButton_Label", shopButton, 0, 2, "+", 38);
    shopButton->setActive(false);
    GameObject* freeStuff = l.button(G::freeStuffButton, tr, -110, -125, 64, 56, kOrange, nullptr, l.controller, "");
    freeStuff->setActive(false);
}

void buildCarPanel(Layout& l, GameObject* genel) {
    GameObject* top = l.anchor("Anchor_Top", genel, Side::Top);
    l.label(G::label_car_name, top, 0, -52, "", 44, kYellow);
    l.label(G::label_car_style, top, 0, -97, "", 24, kGrey);
    l.badge(G::sprite_new_red, top, -95, -135, kRed, "label_new_car");
    l.badge(G::sprite_extra_life, top, 95, -135, ui_colors::kGarageGreen, "label_extra_life");
    GameObject* left = l.anchor("Anchor_Browse_Left", genel, Side::Left);
    // The browse arrows are labelled with literal signs rather than dictionary keys, so the button
    // gets a null key and the label is added by hand.
    GameObject* prev = l.button(G::prevCarButton, left, 75, -175, 120, 96, kSlate, nullptr, l.controller, "leftPressed");
    l.label("prevCarButton_Label", prev, 0, 0, "<", 52);
    GameObject* right = l.anchor("Anchor_Browse_Right", genel, Side::Right);
    GameObject* next = l.button(G::nextCarButton, right, -75, -175, 120, 96, kSlate, nullptr, l.controller, "rightPressed");
    l.label("nextCarButton_Label", next, 0, 0, ">", 52);
    GameObject* bottom = l.anchor("Anchor_Bottom", genel, Side::Bottom);

    GameObject* money = l.group(G::carMoneyPanel, bottom, 0, 62);
    GameObject* normal = l.panel(G::panel_normal_money, money, -140, 0, 230, 70, kGaragePanel, 2);
    l.panel("sprite_price_coin", normal, -88, 0, 34, 34, kYellow, 3)->getComponent<UiSprite>()->setCornerRadius(17);
    l.label(G::carMoneyLabel, normal, 16, 0, "", 32, kYellow);
    l.button(G::buyButton, money, 70, 0, 170, 70, kOrange, "label_buy", l.controller, "buyPressed");
    GameObject* free = l.button(G::freeButton, money, 245, 0, 150, 70, kBlue, "label_free_video", l.controller, "freePressed", 24);
    l.badge(G::sprite_free_car_video, free, 0, 46, ui_colors::kGarageGreen, "label_video");
    GameObject* old = l.group(G::panel_old_money, money, 0, 68);
    GameObject* oldPrice = l.label(G::label_old_money, old, -120, 0, "", 26, kGrey);
    // The strike bar is a child of the old price and goes wherever that label goes. Its width is
    // fixed at 120 and doesn't follow the number of digits.
    l.panel("sprite_strike", oldPrice, 0, 0, 120, 3, kRed, 2);
    l.caption("label_offer_caption", old, 40, 0, "label_offer_ends", 22, kGrey);
    l.label(G::label_offer_timer, old, 150, 0, "", 26, kYellow);

    GameObject* bl = l.anchor("Anchor_BottomLeft", genel, Side::BottomLeft);
    l.button(G::showRoomOpenButton, bl, 120, 62, 190, 64, kSlate, "label_showroom", l.controller, "openShowroomPressed");
    GameObject* br = l.anchor("Anchor_BottomRight", genel, Side::BottomRight);
    l.button(G::playButton, br, -140, 62, 230, 80, ui_colors::kGarageGreen, "label_play", l.controller, "playPressed", 34);
}

void buildRatings(Layout& l, GameObject* ui) {
    GameObject* right = l.anchor("Anchor_Right", ui, Side::Right);
    GameObject* props = l.panel(G::panel_car_properties, right, -200, 40, 360, 236, kGaragePanel, 1);
    const G sliders[3] = {G::slider_speed, G::slider_handling, G::slider_braking};
    const G values[3] = {G::label_speed_value, G::label_handling_value, G::label_braking_value};
    const char* keys[3] = {"label_rating_speed", "label_rating_handling", "label_rating_braking"};
    for (int i = 0; i < 3; ++i) {
        const float y = 78 - float(i) * 52;
        l.caption(std::string(keys[i]), props, -128, y, keys[i], 24, kGrey);
        GameObject* bar = l.panel(sliders[i], props, -78, y, 200, 16, {0.2f, 0.22f, 0.3f, 1}, 2);
        // Left pivots on bar and fill make both start at the same edge, so a shorter fill stays
        // anchored on the left. With the bar at -78 and 200 wide, the track ends at 122, before
        // the value label's position at 150.
        bar->getComponent<UiSprite>()->setPivot({0, 0.5f});
        GameObject* fg = l.panel(std::string(bar->name()) + "_Foreground", bar, 0, 0, 200, 16, kOrange, 1);
        fg->getComponent<UiSprite>()->setPivot({0, 0.5f});
        bar->addComponent<UiSlider>()->setForeground(fg->getComponent<Widget>());
        l.label(values[i], props, 150, y, "", 24);
    }
    l.caption("label_rating_top_speed", props, -100, -82, "label_rating_top_speed", 24, kGrey);
    l.label(G::label_top_speed_value, props, 60, -82, "", 30, kYellow);
    l.caption("label_top_speed_unit", props, 130, -84, "label_speed_unit", 20, kGrey);
}

void buildTabs(Layout& l, GameObject* ui) {
    GameObject* left = l.anchor("Anchor_Left", ui, Side::Left);
    // The buttons go under panel_top and the panels under the separate panel_tabs group, so either
    // set can be moved without the other.
    GameObject* top = l.group(G::panel_top, left, 0, 0);
    l.panel(G::top_white_serit, top, 150, 40, 4, 300, {1, 1, 1, 0.8f}, 2);
    GameObject* strip = l.group(std::string("panel_tabs"), ui, 0, -70);
    int count = 0;
    const GarageTab* tabs = garageTabs(count);
    // Four tabs put the buttons at 150, 80, 10 and -60; with a height of 60 and a step of 70 there
    // is a gap of 10. The white bar beside them has a fixed height of 300, so a fifth button, at
    // -130, would run past its lower end at -110.
    for (int i = 0; i < count; ++i) {
        const GarageTab& t = tabs[i];
        // button() first wires the plain tabPressed; the second call then gives each tab a handler
        // of its own, such as tabPressed_PAINT, built from the row's panelType.
        l.button(std::string(t.buttonName), top, 75, 150 - float(i) * 70, 130, 60, kSlate, t.labelKey, l.controller,
                 "tabPressed", 24)
            ->getComponent<UiButton>()
            ->setClickHandler(&l.controller, std::string("tabPressed_") + t.panelType);
        // the tab panels hang from the top of the screen and slide down when their tab opens
        GameObject* p = l.panel(std::string(t.panelName), strip, 0, 0, 330, 380, kGaragePanel, 1);
        // Calling an empty std::function throws std::bad_function_call, hence the test. The
        // context is a temporary made of references, so a builder may use it during the call but
        // must not keep a reference to it.
        if (t.build) t.build({l.w, *p, l.controller});
        // The panels lie on top of each other at one spot, so just the first row's starts active.
        // Hiding comes after the build, which therefore sees an active panel.
        if (i > 0) p->setActive(false);
    }
}

void buildShowroomWidgets(Layout& l, GameObject* ui) {
    GameObject* top = l.anchor("Anchor_Showroom_Top", ui, Side::Top);
    GameObject* logo = l.group(G::sprite_showroom_logo, top, 0, -70);
    l.caption("label_showroom_logo", logo, 0, 0, "label_game_title", 54, kYellow);
    GameObject* tl = l.anchor("Anchor_Showroom_TopLeft", ui, Side::TopLeft);
    l.button(G::showRoomBackButton, tl, 110, -52, 170, 64, kSlate, "label_back", l.controller, "closeShowroomPressed");
    GameObject* tr = l.anchor("Anchor_Showroom_TopRight", ui, Side::TopRight);
    l.button(G::showRoomShareButton, tr, -110, -52, 170, 64, kBlue, "label_share", l.controller, "closeShowroomPressed");
    // Below the showroom's buttons: takes the touches the faded interface must not get.
    GameObject* helper = l.node(G::showroomColliderHelper, ui, 0, 0);
    // Fully transparent, so it shows nothing while it takes touches; its depth of 10 is under the
    // 20 that button() gives the showroom's buttons.
    auto* cover = helper->addComponent<UiModalBlocker>();
    cover->setColor({0, 0, 0, 0});
    cover->setDepth(10);
}

void buildDialogs(Layout& l, GameObject* ui, ShopManager& shop) {
    // The shop keeps a pointer to this blocker, and the blocker's depth comes from the shop's own
    // modal level, so the two stay in step.
    auto* blocker = l.node(G::sprite_modal_background, ui, 0, 0)->addComponent<UiModalBlocker>();
    blocker->setColor({0, 0, 0, 0.6f});
    blocker->setDepth(int(ShopManager::MODAL_LEVEL_s1));
    shop.sprite_modal_background = blocker;

    GameObject* buy = l.dialog(G::panel_are_you_sure_to_buy, ui, 300);
    l.message(G::label_are_you_sure_to_buy, buy, 45, 32);
    l.button(G::PopupAreYouSureToBuyOkButton, buy, -140, -85, 220, 72, ui_colors::kGarageGreen, "label_buy", l.controller,
             "popupAreYouSureToBuyOkPressed");
    l.button(G::PopupAreYouSureToBuyNoButton, buy, 140, -85, 220, 72, kSlate, "label_cancel", l.controller,
             "popupAreYouSureToBuyNoPressed");

    shop.panel_popup = l.notice(G::panel_popup, ui, G::label_need_cash, 32, G::PopupNoButton, "popupNoPressed",
                                shop.label_need_cash);
    shop.panel_purchase_success = l.notice(G::panel_purchase_success, ui, G::label_purchase_success, 30,
                                           G::PopupSuccessOkButton, "popupSuccessOkPressed", shop.label_purchase_success);

    GameObject* gift = l.dialog(G::panel_free_100k_cash_panel, ui, 320);
    l.caption("label_free_100k_title", gift, 0, 90, "label_congrats", 40, kYellow);
    l.caption("label_free_100k", gift, 0, 20, "label_free_100k", 30)->getComponent<UiLabel>()->setMaxWidth(560);
    l.button(G::PopupFreeCashBackButton, gift, 0, -95, 220, 72, kOrange, "label_ok", l.controller,
             "popupFree100KCashBackPressed");
}

}  // namespace

GameObject* buildGarageInterface(World& w, GameObject& controller, ShopManager& shop) {
    // The controller is the base builder's click target as well as Layout's own, while the shop's
    // object is passed separately for the buttons that name it.
    Layout l{{{w, &controller}, kGaragePanel, 26}, controller, shop.gameObject()};
    GameObject* ui = l.group("CarSelectUI", nullptr);
    GameObject* genel = l.group(G::panel_genel, ui);
    buildTopBar(l, genel);
    buildCarPanel(l, genel);
    buildRatings(l, ui);
    buildTabs(l, ui);
    buildShowroomWidgets(l, ui);
    buildDialogs(l, ui, shop);
    // The lookup by name works because buildTopBar has already made the label; if nothing is
    // found, the shop's pointer is left untouched.
    if (GameObject* total = w.find("label_total_money")) shop.totalMoneyLabel = total->getComponent<UiLabel>();
    return ui;
}

}  // namespace cc
