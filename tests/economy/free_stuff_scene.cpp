/*
 * Drives the free-stuff panel inside a garage scene, with scripted videos, adverts and link
 * opening in place of real services. The constructor installs them in the world, a test taps its
 * way through the panel, and finish or grant then plays the service's reply to the waiting
 * listener. The remaining methods read back what the player would see.
 */
#include "economy/free_stuff_scene.h"

#include <gtest/gtest.h>

#include "economy/free_stuff_manager.h"
#include "economy/shop_manager.h"
#include "garage/car_select_osd_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"

namespace cc::test {

// With no listener the assertion fails the test and returns before the pointer is used.
void ScriptedVideos::finish(bool watchedFull) {
    ASSERT_NE(listener, nullptr);
    listener->sendMessage(kAdEndedHandler, watchedFull);
}

void ScriptedAds::grant() {
    ASSERT_NE(listener, nullptr);
    listener->sendMessage(handler);
}

// One letter per page, in any order: "fy" sets Facebook and YouTube and leaves Instagram unset.
LinkAddresses socialLinks(const std::string& pages) {
    LinkAddresses l;
    if (pages.find('f') != std::string::npos) l.facebookPage = "https://example.com/closecall/facebook";
    if (pages.find('i') != std::string::npos) l.instagramPage = "https://example.com/closecall/instagram";
    if (pages.find('y') != std::string::npos) l.youtubePage = "https://example.com/closecall/youtube";
    return l;
}

FreeStuffScene::FreeStuffScene(std::string dataDir, const std::string& pages) : GarageScene(std::move(dataDir)) {
    registerContent();  // before the addresses: the content sets this build's own
    GeneralUtils::setLinks(socialLinks(pages));
    w.setService<RewardedVideoService>(&videos);
    w.setService<AdvertisingService>(&ads);
    w.setService<UrlOpener>(&urls);
}

// The world must not keep pointers to this scene's services, and the links are static, so they
// would carry over into the next test.
FreeStuffScene::~FreeStuffScene() {
    w.setService<RewardedVideoService>(nullptr);
    w.setService<AdvertisingService>(nullptr);
    w.setService<UrlOpener>(nullptr);
    GeneralUtils::setLinks({});
}

FreeStuffManager& FreeStuffScene::freeStuff() const {
    return *w.find("FreeStuffManager")->getComponent<FreeStuffManager>();
}
GameObject* FreeStuffScene::object(FreeStuffObj o) const { return freeStuff().object(o); }
bool FreeStuffScene::shown(FreeStuffObj o) const {
    GameObject* g = object(o);
    return g && g->activeInHierarchy();
}
// A missing object, a missing button and a disabled button all read as false.
bool FreeStuffScene::enabled(FreeStuffObj o) const {
    GameObject* g = object(o);
    UiButton* b = g ? g->getComponent<UiButton>() : nullptr;
    return b && b->isEnabled();
}
void FreeStuffScene::tap(FreeStuffObj o) {
    ASSERT_NE(object(o), nullptr) << freeStuffObjectName(o);
    GarageScene::tap(object(o));
}

std::string FreeStuffScene::badge() const {
    if (!shown(FreeStuffObj::panel_notification)) return {};
    return object(FreeStuffObj::label_notification)->getComponent<UiLabel>()->text();
}

// Gives -1 when the blocker is missing or hidden.
int FreeStuffScene::blockerDepth() const {
    UiModalBlocker* b = shop().sprite_modal_background;
    return b && b->gameObject().activeInHierarchy() ? b->depth() : -1;
}

// Empty while the dialog is hidden, so leftover label text is not reported.
std::string FreeStuffScene::message() const {
    return GarageScene::shown(GarageObj::panel_purchase_success) ? text(GarageObj::label_purchase_success) : std::string();
}

void FreeStuffScene::openPanel() {
    GarageScene::tap(GarageObj::freeStuffButton);
    settle();
}

}  // namespace cc::test
